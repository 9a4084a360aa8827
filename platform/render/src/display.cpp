/*
 * Brings up SDL video, a window and an OpenGL context in that order, and gives up with a logged
 * error at the first step that fails. Impl holds what has been made so far, so an early return
 * undoes just those steps. The context is current on the calling thread once Open succeeds, and
 * the methods that query OpenGL or swap buffers depend on that.
 */
#include "platform/render/display.h"

#include "gl/gl.h"
#include "platform/runtime/log.h"

#include <SDL2/SDL.h>

#include <fmt/format.h>

namespace platform::render {

struct Display::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;

    // Undone in reverse order of creation: the context needs its window, and both need the video
    // subsystem.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    // The hint only takes effect before the video subsystem starts; an explicit
    // SDL_VIDEODRIVER in the environment wins over it either way.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("ERROR#display: no display to open a window on ({}); --offscreen draws without one", SDL_GetError());
        return nullptr;
    }
    // Created only after the subsystem started, because its destructor always quits that
    // subsystem. From here on, each early return releases everything through it.
    auto impl = std::make_unique<Impl>();
    const char* driver = SDL_GetCurrentVideoDriver();
    // Taken from the driver SDL really started, not from the option; the window flags and the swap
    // interval below follow this value.
    impl->offscreen = driver != nullptr && std::string_view(driver) == "offscreen";
    // SDL falls back to its off-screen driver when no window system answers. A window was
    // asked for, so that is no display, unless SDL_VIDEODRIVER named the driver on purpose.
    if (impl->offscreen && !options.offscreen && !SDL_getenv("SDL_VIDEODRIVER")) {
        Log::Error("ERROR#display: no window system to open a window on; --offscreen draws without one");
        return nullptr;
    }

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    // High-DPI drawing is what lets DrawableSize differ from WindowSize; an off-screen surface
    // asks for neither that nor resizing.
    if (!impl->offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, flags);
    if (!impl->window) {
        Log::Error("ERROR#display: cannot open a {}x{} window: {}", options.width, options.height, SDL_GetError());
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        Log::Error("ERROR#display: no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    // Needs the current context made just above. The version comes as major times ten plus minor,
    // so 3.3 is 33, and 4.5 is 45, which the message splits back into 4 and 5.
    if (epoxy_gl_version() < 33) {
        Log::Error("ERROR#display: OpenGL {}.{} is below the 3.3 the renderer needs", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10);
        return nullptr;
    }
    if (!impl->offscreen) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // The constructor is private, which rules out std::make_unique here. `impl` is empty after the
    // move, so later lines go through `display`.
    auto display = std::unique_ptr<Display>(new Display(std::move(impl)));
    Log::Info("display: {} ({}x{}{})", display->Description(), options.width, options.height,
              display->Offscreen() ? ", off-screen" : "");
    return display;
}

Display::Display(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs in order to delete it.
Display::~Display() = default;

Vector2Int Display::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    // When SDL reports no drawable size, the window's size stands in; that can still be zero, so
    // callers check before dividing by it.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(_impl->window, &w, &h);
    return {w, h};
}

Vector2Int Display::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    return {w, h};
}

bool Display::Offscreen() const { return _impl->offscreen; }

// With a swap interval of 1 this can wait for the screen's refresh, which then paces the caller.
void Display::Present() { SDL_GL_SwapWindow(_impl->window); }

// Looks for the names of Mesa's software drivers anywhere in the renderer string, as the driver
// adds further details around them.
bool Display::SoftwareRendered() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos ||
           name.find("swrast") != std::string_view::npos;
}

unsigned Display::WindowId() const { return SDL_GetWindowID(_impl->window); }

std::string Display::Description() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return fmt::format("OpenGL {} on {}", version ? version : "?", renderer ? renderer : "?");
}

}  // namespace platform::render
