/*
 * Turns the argument list into an Options value and an error text. ParseOptions walks the
 * arguments once, passes numbers through parseInt or parseSeed, and stops at the first error.
 * Rules that join several options are checked after the walk, because options may come in any
 * order. On an error the options may be half filled, so a caller has to look at the error first.
 */
#include "options.h"

#include <charconv>

namespace app {
namespace {

// Writes out only on success, so an absent seed stays distinct from a seed of 0. Parsing into an
// unsigned type refuses "-1", and 18446744073709551616 is out of range.
bool parseSeed(const std::string& text, std::optional<std::uint64_t>& out) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    if (ec != std::errc{} || ptr != end || text.empty()) return false;
    out = seed;
    return true;
}

// The whole text has to be a number: "12x" stops at the x and fails, as does an empty text.
// Negative numbers pass, so each caller checks its own range. On "12x" out already holds 12, which
// is why a false result has to end in an error.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

// Nothing ties this text to the parser: a new option needs both a line here and a branch in
// ParseOptions.
std::string HelpText() {
    return "Usage: ostrivale [options]\n"
           "  --headless          run the game without a window or drawing\n"
           "  --offscreen         render without a display (software GL is fine)\n"
           "  --frames N          stop after N frames, as if the player quit\n"
           "  --screenshot FILE   with --frames or --autoplay: write a PNG of the last frame\n"
           "  --size WxH          window or off-screen size (default 1280x720)\n"
           "  --save-dir DIR      where progress is saved (default: the user's data directory)\n"
           "  --data DIR          the designer data set (default: the shipped data)\n"
           "  --console           from the game scene on, run one developer-console line of\n"
           "                      standard input per frame; console lines go to standard output\n"
           "  --dev               frame-rate readouts and a scene-reload button in the game scene\n"
           "  --window ID         ask for the window of that id once the game scene stands\n"
           "                      (100: the upgrade shop, 200: the next-island question)\n"
           "  --seed N            seed of the run's random draws, to repeat a run (default: from\n"
           "                      the clock; the seed in use is logged at start)\n"
           "  --autoplay          a scripted player plays every island through the game's own\n"
           "                      input and quits after the last; one summary line per island\n"
           "                      (headless and off-screen as fast as the loop runs, a window\n"
           "                      at real speed); a play that stops getting on exits non-zero\n"
           "  --autoplay-quit-on-island N  with --autoplay: quit once island N has stood a while\n"
           "  --autoplay-soak S   with --autoplay: keep playing the last island S more seconds\n"
           "  --autoplay-keep-saves DIR    with --autoplay: copy the save there at every pause\n"
           "  --autoplay-trace    with --autoplay: log each thing the player sets out to do\n"
           "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Moves the caller's index onto the value, so the loop's own step then passes over it. The
    // next argument is taken whatever it looks like: "--save-dir --dev" names a directory "--dev".
    auto value = [&](size_t& i, const std::string& flag, std::string& out) {
        if (i + 1 >= args.size()) {
            result.error = flag + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--console") {
            o.console = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-quit-on-island") {
            // When the value is missing, the && skips the range check, so the "needs a value"
            // message is not overwritten.
            if (value(i, a, v) && (!parseInt(v, o.autoplayQuitOnIsland) || o.autoplayQuitOnIsland < 1))
                result.error = "--autoplay-quit-on-island needs an island number from 1";
        } else if (a == "--autoplay-soak") {
            if (value(i, a, v) && (!parseInt(v, o.autoplaySoakSeconds) || o.autoplaySoakSeconds < 0))
                result.error = "--autoplay-soak needs a whole number of seconds >= 0";
        } else if (a == "--autoplay-trace") {
            o.autoplayTrace = true;
        } else if (a == "--autoplay-keep-saves") {
            // The result can be dropped here: a missing value has set the error, and that ends the
            // loop.
            value(i, a, o.autoplayKeepSaves);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (value(i, a, v) && (!parseInt(v, o.frames) || o.frames < 0)) result.error = "--frames needs a whole number >= 0";
        } else if (a == "--window") {
            if (value(i, a, v) && (!parseInt(v, o.window) || o.window <= 0)) result.error = "--window needs a window id above 0";
        } else if (a == "--screenshot") {
            value(i, a, o.screenshot);
        } else if (a == "--save-dir") {
            value(i, a, o.saveDir);
        } else if (a == "--data") {
            value(i, a, o.dataDir);
        } else if (a == "--seed") {
            if (value(i, a, v) && !parseSeed(v, o.seed)) result.error = "--seed needs a whole number from 0 to 18446744073709551615";
        } else if (a == "--size") {
            if (value(i, a, v)) {
                // For "1280x720" x is 4, giving "1280" and "720". In "1280x720x2" the second part
                // is "720x2", which parseInt refuses.
                const size_t x = v.find('x');
                if (x == std::string::npos || !parseInt(v.substr(0, x), o.width) || !parseInt(v.substr(x + 1), o.height) ||
                    o.width < 16 || o.height < 16)
                    result.error = "--size needs WIDTHxHEIGHT, e.g. 1280x720";
            }
        } else {
            result.error = "unknown option " + a;
        }
    }
    // A negative frame count can only be the default here, since the loop refuses one given by
    // hand; it means no --frames.
    if (result.error.empty() && !o.screenshot.empty() && o.frames < 0 && !o.autoplay)
        result.error = "--screenshot needs --frames N (or --autoplay: the last frame)";
    if (result.error.empty() && !o.screenshot.empty() && o.headless) result.error = "--screenshot draws: it cannot go with --headless";
    // Presence is judged by values differing from their defaults, so a new autoplay option needs
    // its own test in this condition.
    if (result.error.empty() && !o.autoplay && (o.autoplayQuitOnIsland > 0 || o.autoplaySoakSeconds > 0 || !o.autoplayKeepSaves.empty() || o.autoplayTrace))
        result.error = "the --autoplay-... options need --autoplay";
    return result;
}

}  // namespace app
