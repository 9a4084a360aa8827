#include "platform/render/render_module.h"

#include "device_events.h"
#include "frame_view.h"
#include "gl/render_target.h"
#include "platform/camera/camera.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_module.h"
#include "overview_camera.h"
#include "normals_pass.h"
#include "particle_pass.h"
#include "scene_pass.h"
#include "ui/ui_pass.h"

namespace platform::render {

struct RenderModule::Passes {
    explicit Passes(Engine& engine, Display& display) : events(engine, display) {}
    DeviceEvents events;
    gl::RenderTarget target;
    ScenePass scene;
    NormalsPass normals;
    ParticlePass particles;
    UiPass ui;
    Atmosphere atmosphere;
    bool ready = false;
};

namespace {

Camera* firstActiveCamera(Scene* scene) {
    if (!scene) return nullptr;
    // A camera that draws into a texture of its own never draws the screen.
    for (Camera* camera : scene->FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && !camera->TargetTexture()) return camera;
    return nullptr;
}

FrameView makeView(Camera* camera, Vector2Int size, const Atmosphere& atmosphere, const Time& time) {
    FrameView view;
    view.size = size;
    view.time = static_cast<float>(time.time);
    view.frame = time.frameCount;
    view.toLight = glm::normalize(atmosphere.toLight);
    if (!camera) return view;
    view.hasCamera = true;
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix(Camera::AspectOf(Vector2(size)));
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = camera->Position();
    const Quaternion rotation = camera->GetTransform().Rotation();
    view.cameraRight = rotation * math::Right;
    view.cameraUp = rotation * math::Up;
    return view;
}

}  // namespace

RenderModule::RenderModule(Engine& engine, std::unique_ptr<Display> display)
    : _engine(engine), _display(std::move(display)), _passes(std::make_unique<Passes>(engine, *_display)) {
    _passes->ready = _passes->scene.Init() && _passes->particles.Init() && _passes->ui.Init() && _passes->normals.Init();
    if (!_passes->ready) Log::Error("ERROR#render: the renderer's shaders do not build; frames stay empty");
    // Smoothed edges where a GPU makes them cheap; software GL would pay four times over.
    if (!_display->SoftwareRendered()) _passes->target.SetSamples(4);
}

RenderModule::~RenderModule() = default;

Vector2Int RenderModule::FrameSize() const { return _display->DrawableSize(); }

Camera* RenderModule::CurrentCamera() const {
    if (_cameraSource)
        if (Camera* camera = _cameraSource(); camera && camera->IsActiveAndEnabled()) return camera;
    if (Camera* camera = firstActiveCamera(_engine.ActiveScene())) return camera;
    return firstActiveCamera(&_engine.PersistentScene());
}

void RenderModule::OnRender() {
    drawFrame();
    // Read after the frame is shown: the input and interface modules poll at the start of
    // the next frame, so what the player did meanwhile reaches them there, not a frame later.
    _passes->events.Poll();
}

void RenderModule::drawFrame() {
    const Vector2Int size = FrameSize();
    if (!_passes->ready || !_passes->target.Ensure(size)) return;
    Passes& p = *_passes;
    std::vector<Scene*> scenes;
    if (_engine.ActiveScene()) scenes.push_back(_engine.ActiveScene());
    scenes.push_back(&_engine.PersistentScene());
    // Pictures other cameras leave for shaders come first, as their lower depth asks.
    p.normals.Draw(scenes, p.scene.Meshes(), _engine.GetTime().frameCount);
    p.target.Bind();
    FrameView view = makeView(CurrentCamera(), size, p.atmosphere, _engine.GetTime());
    if (!view.hasCamera) view = OverviewView(scenes, view).value_or(view);

    glDepthMask(GL_TRUE);
    glClearColor(p.atmosphere.skyHorizon.r, p.atmosphere.skyHorizon.g, p.atmosphere.skyHorizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    p.scene.DrawSky(p.atmosphere);
    p.scene.Draw(scenes, view, p.atmosphere, p.target);
    p.particles.Draw(scenes, view);
    if (const ui::UiModule* ui = _engine.Module<ui::UiModule>()) p.ui.Draw(*ui, view);
    if (const ui::ImmediateGui* gui = _engine.Module<ui::ImmediateGui>()) p.ui.DrawGui(*gui, view);

    _stats.objectsDrawn = p.scene.LastStats().drawn;
    _stats.objectsCulled = p.scene.LastStats().culled;
    _stats.meshUploads = p.scene.Meshes().UploadCount();
    p.target.Resolve();
    if (_captureAt && *_captureAt == _stats.framesDrawn) _captured = p.target.Read();
    ++_stats.framesDrawn;

    p.target.BlitToWindow(_display->DrawableSize());
    _display->Present();
}

void RenderModule::OnSceneUnloaded(Scene&) {
    // Meshes of the old scene are freed by their owners; their GPU copies go now rather
    // than after the idle timeout.
    _passes->scene.Meshes().Collect(_engine.GetTime().frameCount, 0);
}

void RenderModule::WaitForFrame() const { glFinish(); }

Image RenderModule::ReadFrame() const { return _passes->target.Read(); }

std::optional<Image> RenderModule::ReadTexture(const RenderTexture& texture) const { return _passes->normals.Read(texture); }

}  // namespace platform::render
