#pragma once
// The device surface the game draws on: an SDL2 window with an OpenGL 3.3 core context,
// or the same context on an off-screen surface (SDL's "offscreen" video driver: EGL with
// Mesa's software GL) where there is no display at all.
//
// One display per process: it owns SDL's video subsystem for its lifetime.
#include "platform/math/types.h"

#include <memory>
#include <string>

namespace platform::render {

struct DisplayOptions {
    std::string title = "Ostrivale";
    int width = 1280;
    int height = 720;
    bool offscreen = false;   // draw without a display
    bool vsync = true;        // windows only
};

class Display {
public:
    // Opens the window (or off-screen surface) and makes its context current; nullptr
    // with a logged error when it cannot (no display, no GL 3.3).
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Size of the picture in pixels.
    Vector2Int DrawableSize() const;
    // Size in the window system's units, the ones mouse and touch positions come in.
    Vector2Int WindowSize() const;
    bool Offscreen() const;
    // Shows the frame drawn into the default framebuffer.
    void Present();
    // The window system's id of this window (events name it).
    unsigned WindowId() const;
    // Drawn by Mesa's software rasteriser rather than a GPU.
    bool SoftwareRendered() const;
    // What the context is ("4.5 (Core Profile) Mesa ... llvmpipe").
    std::string Description() const;

private:
    struct Impl;

    explicit Display(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::render
