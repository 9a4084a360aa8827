// Hit-testing a screen point against the live canvases.
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_module.h"

#include <optional>

namespace platform::ui {

namespace {

// One graphic under the point, along with the draw position and sorting order that better() needs
// to rank it but that the caller does not receive.
struct Candidate {
    RaycastResult hit;
    int drawIndex = 0;
    int sortingOrder = 0;
};

// Where the camera ray through the point meets a world-space canvas's plane, in the
// canvas's own units; nullopt when the plane is behind the camera or edge-on.
struct PlaneHit {
    Vector3 world;
    Vector2 local;
    float distance;
};

std::optional<PlaneHit> hitCanvasPlane(const Canvas& canvas, Vector2 point, Vector2 screenSize) {
    const Camera* camera = canvas.WorldCamera();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(point, screenSize);
    const Transform& t = canvas.GetTransform();
    const Vector3 normal = t.Forward();
    // Distance is the canvas offset along the normal divided by this value: a plane 10 ahead, met
    // head-on, gives 10 / 1. Near zero the ray runs along the plane and the division would blow
    // up. The sign is not restricted, so a canvas can be hit from either side.
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(t.Position() - ray.origin, normal) / facing;
    if (distance <= 0.0f || distance > camera->FarClipPlane()) return std::nullopt;
    const Vector3 world = ray.GetPoint(distance);
    const Vector3 local = t.InverseTransformPoint(world);
    return PlaneHit{world, Vector2{local.x, local.y}, distance};
}

// Screen space beats world space, and two screen-space hits are settled by draw index, the later
// one winning. World-space hits compare sorting order first, then the nearer distance, and the
// draw index only breaks ties.
bool better(const Candidate& a, const Candidate& b) {
    if (a.hit.worldSpace != b.hit.worldSpace) return !a.hit.worldSpace;
    if (!a.hit.worldSpace) return a.drawIndex > b.drawIndex;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return a.drawIndex > b.drawIndex;
}

}  // namespace

RaycastResult UiModule::Raycast(Vector2 point) const {
    std::optional<Candidate> best;
    const Canvas* planeCanvas = nullptr;
    std::optional<PlaneHit> plane;
    int drawIndex = 0;
    Walk([&](const DrawItem& item) {
        // Counted before any filter, so the index is the item's position in the whole walk.
        ++drawIndex;
        if (!item.graphic || !item.graphic->RaycastTarget() || !item.blocksRaycasts) return;
        Candidate c;
        c.drawIndex = drawIndex;
        c.sortingOrder = item.canvas->SortingOrder();
        c.hit.object = Weak<SceneObject>(item.object);
        c.hit.screenPosition = point;
        if (!item.worldSpace) {
            if (!item.screenRect.Contains(point)) return;
        } else {
            // The plane hit is the same for all items of a canvas, so it is computed once per run
            // of them. The canvas is recorded even when the ray misses, which spares repeated
            // attempts.
            if (planeCanvas != item.canvas) {
                planeCanvas = item.canvas;
                plane = hitCanvasPlane(*item.canvas, point, _screenSize);
            }
            if (!plane || !item.canvasRect.Contains(plane->local)) return;
            c.hit.worldSpace = true;
            c.hit.worldPosition = plane->world;
            c.hit.distance = plane->distance;
        }
        if (!best || better(c, *best)) best = c;
    }, true);
    // With nothing hit, the caller gets a default RaycastResult rather than an error.
    return best ? best->hit : RaycastResult{};
}

}  // namespace platform::ui
