/*
 * Starts the game with the test's overrides and recorders hooked into its containers, then steps
 * it at a fixed frame length and plays it through the autoplay hands. Calls that step the game go
 * through RunFrames, so a reader set with EachFrame sees each of those frames. Signals are
 * attached as containers are built and detached before the game is dropped. Trouble is reported as
 * test failures, and the destructor goes through the log once the game is gone.
 */
#include "game_harness.h"

#include "autoplay/game_view.h"
#include "autoplay/steps.h"
#include "autoplay/walker.h"
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <unistd.h>

namespace ov_test {
namespace {

namespace fs = std::filesystem;

// A directory name unique to the running test (and to each harness within it).
std::string runName() {
    static int made = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "_" + test->name() : std::string("harness");
    // Parameterised test names contain slashes, which would otherwise split the name into nested
    // directories.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return "ov_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(made++);
}

// The shipped settings with a test set's islands and island settings laid over them.
void assembleDataSet(const fs::path& into, const std::string& testSet) {
    const fs::path shipped = OV_DATA_DIR;
    const fs::path set = fs::path(OV_TEST_DATA_SETS_DIR) / testSet;
    ASSERT_TRUE(fs::is_directory(set)) << set << " does not exist; make it with data/tools/make_islands.py --test-islands";
    fs::create_directories(into);
    fs::copy(shipped / "settings", into / "settings", fs::copy_options::recursive);
    // The set is copied second and may overwrite, so its files win over the shipped settings while
    // the records it lacks stay as shipped.
    fs::copy(set, into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The tag needs a letter or digit right after its six characters: ERROR#A1 counts, while ERROR# at
// the end of a line or before a space does not.
bool hasTag(const std::string& line) {
    const auto at = line.find("ERROR#");
    return at != std::string::npos && at + 6 < line.size() && std::isalnum(static_cast<unsigned char>(line[at + 6]));
}

}  // namespace

GameHarness::GameHarness(DataSet data)
    : _log(std::make_unique<platform::LogCapture>()), _root(fs::temp_directory_path() / runName()) {
    fs::remove_all(_root);
    _saveDir = _root / "save";
    if (data.testSet.empty()) {
        _dataDir = OV_DATA_DIR;
    } else {
        _dataDir = _root / "data";
        assembleDataSet(_dataDir, data.testSet);
    }
}

GameHarness::~GameHarness() {
    // Signals let go before the game, whose containers hold the buses they listen to. The log is
    // checked only after the game is destroyed, so that lines written during teardown count too.
    _signals.Detach();
    _game.reset();
    checkLog();
    fs::remove_all(_root);
}

void GameHarness::Start(const std::string& firstScene) {
    _signals.Detach();
    Ostrivale::Game::GameConfig config;
    config.dataDir = _dataDir;
    config.saveDir = _saveDir;
    config.firstScene = firstScene;
    config.devTools = _devTools;
    config.seed = _seed;
    // Both hooks capture this harness, so it must outlive the game. They are set before the
    // application exists, because the config is moved into it.
    config.hooks.bind = [this](platform::di::Container& c) { onBind(c); };
    config.hooks.built = [this](platform::di::Container& c) { onBuilt(c); };
    _game = std::make_unique<Ostrivale::Game::GameApplication>(std::move(config));
    ASSERT_TRUE(_game->Load()) << "the data set does not load: " << ::testing::PrintToString(_game->Problems().Lines());
    _game->Start();
}

void GameHarness::Boot() {
    Start();
    RunFrames(10);
    ASSERT_EQ(Engine().ActiveSceneName(), "Game");
}

void GameHarness::Quit() {
    if (!_game) return;
    Engine().Quit();
    // Detached only after Engine().Quit(), so signals sent while quitting can still be recorded.
    _signals.Detach();
    _game.reset();
}

void GameHarness::RunFrames(int frames) {
    // With a reader set the engine is stepped one frame at a time, since a single call for all
    // frames would give the reader no turn in between.
    if (!_eachFrame) return Engine().RunFrames(frames, kFrame);
    for (int i = 0; i < frames; ++i) {
        Engine().RunFrames(1, kFrame);
        _eachFrame();
    }
}

// Rounding keeps a quotient a hair under 600 from being cut to 599; 0.01 s makes 0.6 and runs one
// frame, 0.005 s makes 0.3 and runs none.
void GameHarness::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::nearbyint(seconds / kFrame))); }

void GameHarness::onBind(platform::di::Container& c) {
    // The project container is the one without a parent; others get the scene overrides.
    const bool project = c.Parent() == nullptr;
    for (const auto& apply : project ? _projectOverrides : _sceneOverrides) apply(c);
}

void GameHarness::onBuilt(platform::di::Container& c) {
    auto* bus = c.TryResolve<platform::SignalBus>();
    if (!bus) return;
    if (c.Parent() == nullptr)
        _signals.AttachProject(*bus);
    else
        _signals.AttachScene(*bus);
}

std::vector<platform::SceneObject*> GameHarness::Elements(std::string_view name) { return autoplay::Hands(Engine()).Elements(name); }

platform::SceneObject* GameHarness::Element(std::string_view name) {
    const std::vector<platform::SceneObject*> found = Elements(name);
    if (found.size() != 1) {
        ADD_FAILURE() << "\"" << name << "\": " << found.size() << " live interface elements have that name";
        return nullptr;
    }
    return found.front();
}

void GameHarness::Tap(std::string_view elementName) {
    platform::SceneObject* element = Element(elementName);
    if (!element) return;
    const autoplay::TapOutcome outcome = autoplay::Hands(Engine()).Tap(*element);
    if (outcome != autoplay::TapOutcome::Sent) {
        ADD_FAILURE() << "Tap(\"" << elementName << "\"): " << autoplay::Describe(outcome);
        return;
    }
    RunFrames(1);
}

void GameHarness::SetJoystick(platform::Vector2 amount) {
    if (!autoplay::Hands(Engine()).Hold(amount)) ADD_FAILURE() << "SetJoystick: the active scene shows no on-screen joystick";
}

bool GameHarness::WalkTo(platform::Vector3 point, float maxSeconds, float within) {
    Walk walk;
    walk.within = within;
    walk.maxSeconds = maxSeconds;
    return WalkTo(point, walk);
}

bool GameHarness::WalkTo(platform::Vector3 point, const Walk& walk) {
    autoplay::Hands hands(Engine());
    const autoplay::GameView view(Engine());
    const auto step = [this] { RunFrames(1); };
    bool there = false;
    if (!walk.straight) {
        there = autoplay::WalkTo(hands, view, step, point, walk.within, walk.maxSeconds, kFrame);
    } else {
        const auto distance = [&] {
            const auto at = view.HeroPosition();
            // Without a hero the distance is infinite, which never counts as arrived.
            return at ? std::hypot(point.x - at->x, point.z - at->z) : std::numeric_limits<float>::infinity();
        };
        const bool waits = walk.waitThere && walk.until;
        // until alone ends a waiting walk; otherwise until or closeness does. With no until given,
        // waitThere has no effect.
        const auto done = [&] { return (walk.until && walk.until()) || (!waits && distance() < walk.within); };
        bool stickGone = false;
        autoplay::RunUntil(
            [&] {
                if (const auto at = view.HeroPosition()) {
                    const float away = distance();
                    // With easeOver 2, a hero 0.5 m away gets 0.25 of the pace, and one 0.1 m away
                    // gets 0.2 instead of 0.05, so the stick does not fade to nothing short of the
                    // mark.
                    const float ease = walk.easeOver > 0.0f ? std::clamp(away / walk.easeOver, 0.2f, 1.0f) : 1.0f;
                    // Inside within the stick is held at zero, so a waiting hero is steered again
                    // only once pushed out.
                    const platform::Vector2 amount =
                        away < walk.within ? platform::Vector2(0.0f) : autoplay::Walker::Toward(*at, point) * (walk.pace * ease);
                    stickGone = !hands.Hold(amount);
                }
                if (!stickGone) step();
            },
            [&] { return stickGone || done(); }, walk.maxSeconds, kFrame);
        // Asked afresh, because the loop may also have ended on time or a vanished stick, and
        // those alone are not an arrival. until can thus be called again after the last frame.
        there = done();
        hands.Release();
    }
    if (!there && walk.mustArrive) {
        const auto at = view.HeroPosition().value_or(platform::Vector3(0.0f));
        ADD_FAILURE() << "WalkTo(" << point.x << ", " << point.z << "): the hero stands at (" << at.x << ", " << at.z << ") after "
                      << walk.maxSeconds << " s";
    }
    return there;
}

bool GameHarness::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    return autoplay::RunUntil([this] { RunFrames(1); }, done, maxSeconds, kFrame);
}

void GameHarness::TapKey(platform::Key key) {
    PressKey(key);
    RunFrames(1);
    ReleaseKey(key);
}

void GameHarness::TypeText(std::string text) {
    Engine().Module<platform::Input>()->TypeText(std::move(text));
    RunFrames(1);
}

void GameHarness::PressKey(platform::Key key) { Engine().Module<platform::Input>()->PressKey(key); }

void GameHarness::ReleaseKey(platform::Key key) { Engine().Module<platform::Input>()->ReleaseKey(key); }

void GameHarness::checkLog() const {
    for (const platform::LogLine& line : _log->Lines()) {
        bool expected = false;
        for (const std::string& fragment : _expectedErrors) expected = expected || line.text.find(fragment) != std::string::npos;
        // An expected fragment excuses a line of either kind. Otherwise a tagged line fails at
        // whatever level it was logged, an untagged one only at error level.
        if (expected) continue;
        if (hasTag(line.text))
            ADD_FAILURE() << "the game logged " << line.text;
        else if (line.level == platform::LogLevel::Error)
            ADD_FAILURE() << "an error line without an \"ERROR#\" tag: " << line.text;
    }
}

}  // namespace ov_test
