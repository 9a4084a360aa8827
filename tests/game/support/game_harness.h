#pragma once
// The real game, headless, stepped frame by frame by a scenario test:
//
//   GameHarness game{ThreeByThreeIsland};
//   game.Override<platform::IHaptics>(haptics);        // before Boot: a fake in the game's place
//   game.Signals().Record<Other::SignalHapticFine>();
//   game.Boot();
//   game.Tap("UpgradeButton");                        // an interface element, by name
//   game.SetJoystick({1.0f, 0.0f});
//   game.RunSeconds(10);
//   EXPECT_EQ(game.Signals().Count<Other::SignalHapticFine>(), 1);
//   EXPECT_TRUE(game.Log().Contains("loaded"));
//
// Input reaches the game only through the platform's input models, as the device layer
// feeds them, by the autoplay player's own hands and steps (autoplay/). Each harness saves into a directory of its own, removed when it goes; a
// restart (Quit, then Boot) keeps it. When the harness goes, every line the game logged
// with an "ERROR#" tag fails the test unless the test expected it (ExpectErrors), and so
// does an error line without a tag.
#include "game/startup/game_application.h"
#include "platform/input/keys.h"
#include "platform/runtime/log.h"
#include "signal_log.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov_test {

// The designer data a scenario runs on: data/ as the game ships it, or a test set of
// islands (tests/game/support/data_sets/<testSet>, written by data/tools/make_islands.py
// --test-islands) with every other settings record taken from data/.
struct DataSet {
    std::string testSet;   // empty: data/ as shipped
};
inline const DataSet ShippedData{};
// One island part of 3 x 3 ground cells (1..3, 1..3): the hero starts at (2, 2), the gem
// zone is at (1, 3), a tree at (1, 1), an unlocked gem stall at (3, 1), the finish at (3, 3).
inline const DataSet ThreeByThreeIsland{"three_by_three"};

class GameHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameHarness(DataSet data = ShippedData);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // --- before Start or Boot: what the test puts in the game's place
    // `fake` is bound for TContract in the project container instead of the game's binding.
    template <typename TContract, typename TFake>
    void Override(TFake& fake) {
        _projectOverrides.push_back([&fake](platform::di::Container& c) { c.Override<TContract>(fake); });
    }
    // The seed of the run's random source, as --seed gives it: kSeed unless the test says
    // otherwise (nullopt: from the clock, as a run without --seed), so a scenario repeats.
    void Seed(std::optional<std::uint64_t> seed) { _seed = seed; }
    static constexpr std::uint64_t kSeed = 20261229;
    // The same in every game scene's container, for what a scene binds.
    template <typename TContract, typename TFake>
    void OverrideInScene(TFake& fake) {
        _sceneOverrides.push_back([&fake](platform::di::Container& c) { c.Override<TContract>(fake); });
    }

    // The developer readouts and the reload button in the game scene, as --dev gives them.
    void SetDevTools(bool on) { _devTools = on; }

    // --- running
    // Starts the game at `firstScene` (empty: the loading scene) without stepping it.
    void Start(const std::string& firstScene = "");
    // Starts the game and steps it until the game scene stands.
    void Boot();
    // Quits as the player would (the game saves) and drops the game; the save stays.
    void Quit();
    void RunFrames(int frames);
    void RunSeconds(float seconds);   // whole frames of kFrame, to the nearest

    // --- input, through the platform's input models
    // Tap, TapKey and TypeText run the frame that delivers them.
    // Presses and releases the pointer on the centre of the one live interface element of
    // that name (or path end, as Element takes it).
    void Tap(std::string_view elementName);
    void TapKey(platform::Key key);   // down this frame, up the next
    void TypeText(std::string text);
    // Held until released or changed.
    void PressKey(platform::Key key);
    void ReleaseKey(platform::Key key);
    // Holds the on-screen joystick of the active scene at `amount` (length 0 to 1, y up).
    void SetJoystick(platform::Vector2 amount);
    // How WalkTo walks.
    struct Walk {
        float within = 0.3f;   // there, this close to the point on the flat
        float maxSeconds = 30.0f;
        // Straight at the point, the stick held at `pace` of its reach and aimed anew each
        // frame as a thumb steers, in place of along the walkable cells; such a walk also
        // ends, as there, once `until` holds, and when the scene shows no stick (a window
        // took it).
        bool straight = false;
        float pace = 1.0f;
        std::function<bool()> until;
        bool mustArrive = true;   // a walk that does not get there fails the test
        // On a straight walk: over the last `easeOver` metres the stick eases off, to a fifth
        // of `pace` at the least, so the hero does not overshoot a close mark.
        float easeOver = 0.0f;
        // On a straight walk with `until`: there, it lets go and waits for `until` alone
        // (steering back should the hero be pushed off), instead of ending.
        bool waitThere = false;

        // A straight walk whose arrival the caller judges.
        static Walk Straight(float within, float pace, float maxSeconds, std::function<bool()> until = {}) {
            Walk walk;
            walk.within = within;
            walk.maxSeconds = maxSeconds;
            walk.straight = true;
            walk.pace = pace;
            walk.until = std::move(until);
            walk.mustArrive = false;
            return walk;
        }
    };
    // Walks the hero by the joystick over the island's walkable ground to within `within`
    // of `point`, then lets go; false (and a failure) when it is not there in `maxSeconds`.
    bool WalkTo(platform::Vector3 point, float maxSeconds = 30.0f, float within = 0.3f);
    bool WalkTo(platform::Vector3 point, const Walk& walk);

    // --- waiting
    // Runs frames until `done` holds, at most `maxSeconds`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    // `read` runs after every frame the harness steps from now on (empty: none), for a test
    // that keeps a journal of the game's state frame by frame.
    void EachFrame(std::function<void()> read) { _eachFrame = std::move(read); }

    // --- state
    // A service of the active scene's container, or of the project's above it.
    template <typename T>
    T& Get() {
        return Scene().Resolve<T>();
    }
    // The one live interface element named `name`, or null (with a failure) when none or
    // several are live. A path end such as "ShovelItem/UpgradeButton/Active" names an
    // element by its nearest parents where a name alone is shared by several.
    platform::SceneObject* Element(std::string_view name);
    // Every live interface element of that name or path end.
    std::vector<platform::SceneObject*> Elements(std::string_view name);
    SignalLog& Signals() { return _signals; }
    const platform::LogCapture& Log() const { return *_log; }
    // Error lines containing `fragment` are what the test is about, not a failure.
    void ExpectErrors(std::string fragment) { _expectedErrors.push_back(std::move(fragment)); }

    Ostrivale::Game::GameApplication& Game() { return *_game; }
    platform::Engine& Engine() { return _game->Engine(); }
    platform::di::Container& Project() { return *Engine().ProjectContainer(); }
    platform::di::Container& Scene() { return *Engine().ActiveScene()->Container(); }
    const std::filesystem::path& SaveDir() const { return _saveDir; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    void onBind(platform::di::Container& c);
    void onBuilt(platform::di::Container& c);
    void checkLog() const;

    std::unique_ptr<platform::LogCapture> _log;   // first: it sees the whole run
    std::filesystem::path _root;
    std::filesystem::path _saveDir;
    std::filesystem::path _dataDir;
    std::vector<std::function<void(platform::di::Container&)>> _projectOverrides;
    std::vector<std::function<void(platform::di::Container&)>> _sceneOverrides;
    std::vector<std::string> _expectedErrors;
    bool _devTools = false;
    SignalLog _signals;
    std::optional<std::uint64_t> _seed = kSeed;
    std::function<void()> _eachFrame;
    std::unique_ptr<Ostrivale::Game::GameApplication> _game;
};

}  // namespace ov_test
