#pragma once
// What the player sees: the window (or the off-screen surface) with the renderer attached
// to the engine, and the screenshot the command line asked for. Headless runs make none.
#include "options.h"

#include <memory>

namespace platform {
class Engine;
namespace render {
class RenderModule;
}
}  // namespace platform

namespace app {

class Presentation {
public:
    // Opens the display and attaches the renderer; nullptr (reason printed) when no
    // display opens.
    static std::unique_ptr<Presentation> Attach(platform::Engine& engine, const Options& options);

    // Writes the screenshot the options asked for; false (reason printed) when the frame
    // was never drawn or the file cannot be written. True when none was asked for.
    bool Finish() const;

private:
    Presentation(platform::render::RenderModule& renderer, const Options& options) : _renderer(renderer), _options(options) {}

    platform::render::RenderModule& _renderer;
    Options _options;
};

}  // namespace app
