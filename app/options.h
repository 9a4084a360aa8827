#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;         // run the game without drawing
    bool offscreen = false;        // draw without a display
    int frames = -1;               // stop after this many frames (as a quit); -1: run until quit
    std::string screenshot;        // with --frames: PNG of the last frame
    std::string saveDir;           // where progress is saved (default: the user's data directory)
    std::string dataDir;           // the designer data set (default: the shipped data/)
    int width = 1280;
    int height = 720;
    bool console = false;          // the developer console on standard input and output
    bool dev = false;              // developer readouts in the game scene
    int window = 0;                // a window id to ask for once the game scene stands (0: none)
    std::optional<std::uint64_t> seed;   // the run's random seed (default: from the clock)
    bool autoplay = false;         // the scripted player plays every island, then quits
    int autoplayQuitOnIsland = 0;  // 1-based: quit once that island stands (0: play to the end)
    int autoplaySoakSeconds = 0;   // after the last island, keep playing it this long (game time)
    std::string autoplayKeepSaves; // a copy of the save after every pause and at the end goes here
    bool autoplayTrace = false;    // the player logs each thing it sets out to do
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;             // empty when the command line is fine
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
