#include "presentation.h"

#include "game/services/camera_controller.h"
#include "platform/camera/camera.h"
#include "platform/di/container.h"
#include "platform/render/display.h"
#include "platform/render/render_module.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"

#include <cstdio>

namespace app {
namespace {

// The game scene's current camera (the hero's), once the scene has one; the holder lets
// go of it when the hero goes.
platform::Camera* gameCamera(platform::Engine& engine) {
    platform::Scene* scene = engine.ActiveScene();
    platform::di::Container* container = scene ? scene->Container() : nullptr;
    using Getter = Ostrivale::Game::Other::ICurrentCameraGetter;
    if (!container || !container->HasBinding<Getter>()) return nullptr;
    const Getter* getter = container->TryResolve<Getter>();
    return getter ? getter->Current() : nullptr;
}

}  // namespace

std::unique_ptr<Presentation> Presentation::Attach(platform::Engine& engine, const Options& options) {
    platform::render::DisplayOptions display;
    display.width = options.width;
    display.height = options.height;
    display.offscreen = options.offscreen;
    auto opened = platform::render::Display::Open(display);
    if (!opened) {
        std::fprintf(stderr, "ostrivale: nothing to draw on (see above); --headless runs the game without drawing\n");
        return nullptr;
    }
    auto& renderer = engine.AddModule<platform::render::RenderModule>(engine, std::move(opened));
    renderer.SetCameraSource([&engine] { return gameCamera(engine); });
    // --frames N draws frames 0 .. N-1; the screenshot is the last of them.
    if (!options.screenshot.empty() && options.frames > 0) renderer.CaptureFrame(static_cast<std::uint64_t>(options.frames - 1));
    return std::unique_ptr<Presentation>(new Presentation(renderer, options));
}

bool Presentation::Finish() const {
    if (_options.screenshot.empty()) return true;
    // A run without a frame budget (the autoplay) ends on a frame no one could name ahead:
    // the picture is the last one drawn.
    if (_options.frames < 0) {
        if (_renderer.Stats().framesDrawn == 0) {
            std::fprintf(stderr, "ostrivale: no frame was drawn, so there is no screenshot\n");
            return false;
        }
        if (!platform::render::WritePng(_renderer.ReadFrame(), _options.screenshot)) {
            std::fprintf(stderr, "ostrivale: cannot write the screenshot %s\n", _options.screenshot.c_str());
            return false;
        }
        platform::Log::Info("screenshot: {}", _options.screenshot);
        return true;
    }
    const auto& frame = _renderer.Captured();
    if (!frame) {
        std::fprintf(stderr, "ostrivale: frame %d was never drawn, so there is no screenshot\n", _options.frames);
        return false;
    }
    if (!platform::render::WritePng(*frame, _options.screenshot)) {
        std::fprintf(stderr, "ostrivale: cannot write the screenshot %s\n", _options.screenshot.c_str());
        return false;
    }
    platform::Log::Info("screenshot: {}", _options.screenshot);
    return true;
}

}  // namespace app
