#pragma once
// The renderer's engine module: draws every frame into the display, after the frame's
// logic has run (the engine calls OnRender after LateUpdate and posted work):
//
//   auto display = render::Display::Open({.width = 1280, .height = 720, .offscreen = true});
//   auto& renderer = engine.AddModule<render::RenderModule>(engine, std::move(display));
//   renderer.CaptureFrame(299);          // keep the picture of the 300th frame drawn
//
// The scene is seen through the game's current camera (a camera source the game sets),
// else through the first active camera of the active scene; with no camera at all, from
// above the objects drawn, framing them.
#include "platform/math/types.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/runtime/engine_module.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Camera;
class Engine;
class RenderTexture;
}  // namespace platform

namespace platform::render {

struct RenderStats {
    std::uint64_t framesDrawn = 0;
    int objectsDrawn = 0;          // last frame
    int objectsCulled = 0;         // last frame, outside the view
    std::uint64_t meshUploads = 0; // since the start
};

class RenderModule final : public EngineModule {
public:
    using CameraSource = std::function<Camera*()>;

    // `display` is an open display (Display::Open's result, checked).
    RenderModule(Engine& engine, std::unique_ptr<Display> display);
    ~RenderModule() override;

    // Draws and shows the frame, then hands the window's events (mouse, touch, keys,
    // focus, close) to the application, input and interface models.
    void OnRender() override;
    void OnSceneUnloaded(Scene& scene) override;

    Display& GetDisplay() { return *_display; }
    Vector2Int FrameSize() const;

    void SetCameraSource(CameraSource source) { _cameraSource = std::move(source); }
    // The camera the next frame is drawn through (nullptr: the overview of the objects).
    Camera* CurrentCamera() const;

    // Keeps the picture of the frame drawn with that index (0 = the first frame drawn).
    void CaptureFrame(std::uint64_t frameIndex) { _captureAt = frameIndex; }
    // The kept picture, once that frame was drawn.
    const std::optional<Image>& Captured() const { return _captured; }
    // The picture of the last frame drawn (reads it back now).
    Image ReadFrame() const;
    // The picture last drawn into a camera's target texture (reads it back now); nullopt
    // before any camera drew into it.
    std::optional<Image> ReadTexture(const RenderTexture& texture) const;

    const RenderStats& Stats() const { return _stats; }
    // Blocks until the GPU has finished the frames drawn so far (benchmarks).
    void WaitForFrame() const;

private:
    struct Passes;
    void drawFrame();

    Engine& _engine;
    std::unique_ptr<Display> _display;
    std::unique_ptr<Passes> _passes;
    CameraSource _cameraSource;
    std::optional<std::uint64_t> _captureAt;
    std::optional<Image> _captured;
    RenderStats _stats;
};

}  // namespace platform::render
