#pragma once
// The scripted player: plays the islands from wherever the save stands to the last
// finish point, through Hands alone, planning from what GameView shows. It is stepped
// once before every frame; it never calls a game method to act.
//
// Its play, island part by island part: gem boxes dug with the shovel until the backpack
// is full, sold at the gem stall, the coins collected; chests and artifacts walked to in
// detector mode and dug out, artifacts carried to the artifact stall; stalls and bridges
// paid when the coins allow, upgrades bought while the next price stays covered;
// missions claimed, dug-out booster buttons tapped, the finish point entered and
// answered yes. Every few game-minutes it sends the application to the background and
// back, as a phone does, so the game saves during play.
#include "autoplay/game_view.h"
#include "autoplay/hands.h"
#include "autoplay/kept_components.h"
#include "autoplay/walker.h"
#include "autoplay/watchdog.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Ostrivale::Game {
class Gem;
}
namespace Ostrivale::Game::Boosters {
class UiHudBoosterButtonPopup;
}
namespace Ostrivale::Game::UI {
class UIArtifactPickUpButton;
}

namespace autoplay {

struct PlayerOptions {
    float pauseEverySeconds = 180.0f;   // game time between trips to the background
    float watchdogSeconds = 300.0f;     // game time without headway that ends the run
    // Quit (as closing the window) once this island index has stood for quitAfterSeconds:
    // a run cut short, to be resumed. Negative: play to the end.
    int quitOnIsland = -1;
    float quitAfterSeconds = 5.0f;
    // After the last island's yes: keep playing the repeated last island this long (the
    // soak) before quitting; 0 quits at once.
    float keepPlayingSeconds = 0.0f;
    // Where a copy of the save is kept after every pause and at the end (empty: none).
    std::filesystem::path keepSavesIn;
    std::filesystem::path saveFile;     // the save the game writes (to copy from)
    bool trace = false;                 // log every new thing it sets out to do
    // Game time between two samples of the process's resident memory (0: none). A run whose
    // samples rise at every one of the last few, and by more than a twentieth, fails.
    float memorySampleSeconds = 600.0f;
};

// One line of the end report per island played to its finish.
struct IslandSummary {
    int island = 0;
    float gameSeconds = 0.0f;
    double coins = 0.0;
    int shovelLevel = 0, detectorLevel = 0, backpackLevel = 0;
    int missionsClaimed = 0;
};

// "island 1: 214 s, 1520 coins, shovel 3, detector 2, backpack 3, 4 missions claimed"
std::string SummaryLine(const IslandSummary& island);

class Player {
public:
    Player(platform::Engine& engine, PlayerOptions options);

    // Looks and acts for the frame about to run, `dt` long.
    void BeforeFrame(float dt);
    // Once the play is over: asked to quit (finished, cut short or stopped by the watchdog).
    bool Done() const { return _done; }
    bool Failed() const { return !_failure.empty(); }
    const std::string& Failure() const { return _failure; }
    const std::vector<IslandSummary>& Islands() const { return _islands; }
    float GameSeconds() const { return _clock; }
    int Pauses() const { return _pauses; }
    // Copies the save the game wrote last into keepSavesIn under `name` (nothing when
    // no copies are asked for).
    void KeepSave(const std::string& name) { keepSave(name); }
    // What it is doing now, for the log and the watchdog's report.
    const std::string& Intent() const { return _intent; }
    // Resident memory in KiB at each sample, in order.
    const std::vector<long>& MemorySamples() const { return _memory; }

private:
    struct Goal {
        std::string what;
        platform::Vector3 where{0.0f};
        float within = 0.3f;
        int mode = 0;           // the hero mode wanted on the way (HeroState value; 0: as it is)
        bool dig = false;       // once there, dig round the spot
        bool stay = false;      // once there, stand still (paying, selling)
        bool reenter = false;   // a zone that asks on entry: stood in too long, step out and in
    };

    void playScene(float dt);
    void onNewScene();
    bool handleWindows();
    bool tapPopups();
    bool setMode(int state);
    std::optional<Goal> decide();
    void follow(const Goal& goal, float dt);
    void finishIsland();
    void pauseAndResume();
    void keepSave(const std::string& name);
    std::string stateReport() const;
    bool tap(const platform::SceneObject& element, const std::string& why);
    void quit();
    void sampleMemory();

    platform::Engine& _engine;
    PlayerOptions _options;
    Hands _hands;
    GameView _view;
    Walker _walker;
    Watchdog _watchdog;
    KeptComponents<Ostrivale::Game::Boosters::UiHudBoosterButtonPopup> _popups;
    KeptComponents<Ostrivale::Game::UI::UIArtifactPickUpButton> _pickUps;
    KeptComponents<Ostrivale::Game::Gem> _gems;
    float _clock = 0.0f;
    float _sceneClock = 0.0f;
    float _islandStart = 0.0f;
    float _sincePause = 0.0f;
    float _tapCooldown = 0.0f;
    float _decideCooldown = 0.0f;
    float _afterLast = -1.0f;       // game time since the last island's yes; <0: not yet
    bool _pauseSent = false;
    int _pauses = 0;
    int _islandIndex = -1;
    int _lastIsland = 0;
    int _missionsClaimed = 0;
    int _digStep = 0;
    float _arrivedFor = 0.0f;         // time stood at the goal
    int _zoneSpot = 0;                // which spot of a zone it stands on
    float _idleInZone = 0.0f;         // time stood there with no coin or gem changing hands
    std::pair<double, int> _atZone{-1.0, -1};   // coins and carried gems when that began
    float _byCoin = 0.0f;             // time stood by the coin it makes for
    platform::Vector3 _byCoinAt{0.0f};   // where that coin lay at the last decision
    std::map<std::pair<int, int>, float> _leftCoins;   // by cell: game time until coins there are sought again
    double _coinsAtLastShop = -1.0;   // the coins when the upgrade window was last closed
    bool _answeredYes = false;
    bool _done = false;
    std::optional<Goal> _goal;
    std::map<std::pair<int, int>, float> _pickUpWaits;   // by artifact cell: time stood by it
    std::map<std::pair<int, int>, float> _boosterWaits;  // by booster button cell: the same
    std::string _intent = "starting";
    std::string _failure;
    std::vector<IslandSummary> _islands;
    std::vector<long> _memory;
    float _sinceSample = 0.0f;
    std::vector<double> _figures;   // the watchdog's figures of this frame
};

}  // namespace autoplay
