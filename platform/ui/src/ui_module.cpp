/*
 * Holds the screen settings and the registered canvases, feeds input events through a raycast, and
 * decides the order in which root canvases are drawn. Canvases are held weakly, so dead entries
 * are skipped when read and dropped on the next Unregister.
 */
#include "platform/ui/ui_module.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace platform::ui {

UiModule::UiModule(Engine& engine)
    : _engine(engine), _events([this](Vector2 point) { return Raycast(point); }) {}

void UiModule::SetScreenSize(Vector2 size) {
    // Written as a negated test so that NaN, for which every comparison is false, is rejected too.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        Log::Error("ERROR#UI: screen size {} x {} must be positive", size.x, size.y);
        return;
    }
    _screenSize = size;
}

void UiModule::SetSafeArea(Rect area) {
    if (!(area.size.x > 0.0f && area.size.y > 0.0f)) {
        Log::Error("ERROR#UI: safe area {} x {} must not be empty", area.size.x, area.size.y);
        return;
    }
    _safeArea = area;
}

void UiModule::Register(Canvas& canvas) {
    for (const auto& c : _canvases)
        if (c.Get() == &canvas) return;
    _canvases.emplace_back(&canvas);
}

void UiModule::Unregister(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Weak<Canvas>& c) { return c.Get() == &canvas || !c; });
}

void UiModule::OnPollInput() { _events.Process(_engine.GetTime().unscaledTime); }

namespace {

// The defaulted comparison goes through the fields in declaration order, so reordering them
// changes the draw order. False sorts before true, which puts world-space canvases first and
// screen-space ones after them.
struct DrawKey {
    bool screenSpace;
    int sortingOrder;
    int sceneRank;
    std::vector<int> path;   // sibling indices from the scene root down
    auto operator<=>(const DrawKey&) const = default;
};

DrawKey keyOf(const Canvas& canvas, Engine& engine) {
    // Scene rank starts at 2 for other scenes; the active scene gets 0 and the persistent scene 1.
    DrawKey key{!canvas.IsWorldSpace(), canvas.SortingOrder(), 2, {}};
    const Scene* scene = canvas.Object().GetScene();
    if (scene == engine.ActiveScene())
        key.sceneRank = 0;
    else if (scene == &engine.PersistentScene())
        key.sceneRank = 1;
    // Indices are collected from the canvas upwards and then reversed, so paths compare from the
    // root: {0} comes before {0, 2}, and that before {1}.
    for (const SceneObject* o = &canvas.Object(); o; o = o->Parent()) key.path.push_back(o->SiblingIndex());
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

}  // namespace

std::vector<Canvas*> UiModule::CanvasesInDrawOrder() const {
    std::vector<std::pair<DrawKey, Canvas*>> keyed;
    for (const auto& weak : _canvases) {
        Canvas* c = weak.Get();
        if (!c || !c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        keyed.emplace_back(keyOf(*c, _engine), c);
    }
    // Equal keys are possible, for instance in two scenes of rank 2; the stable sort then keeps
    // registration order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (auto& [key, canvas] : keyed) out.push_back(canvas);
    return out;
}

std::vector<DrawItem> UiModule::DrawList() const {
    std::vector<DrawItem> out;
    Walk([&](const DrawItem& item) { out.push_back(item); });
    return out;
}

}  // namespace platform::ui
