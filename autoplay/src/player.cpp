/*
 * Plays the game one frame at a time. BeforeFrame runs the clocks, the background trips and the
 * memory samples, and hands the frame to playScene, which feeds the watchdog, then lets an open
 * window or a pop-up take the frame before any walking. Otherwise decide picks one goal from a
 * fixed order of priorities, about four times a second, and follow turns it into mode taps and
 * stick amounts on every frame between. The stored goal, the walker's route and the tap cooldown
 * tie these steps together, so whatever clears the goal also forces a new decision.
 */
#include "autoplay/player.h"

#include "game/balance/balance_economy.h"
#include "game/boosters/booster_button.h"
#include "game/boosters/booster_button_spawner.h"
#include "game/boosters/gem_box_manager.h"
#include "game/bridges/island_bridge_manager.h"
#include "game/coins/coin.h"
#include "game/coins/coin_spawner.h"
#include "game/finish/go_to_next_island_point_manager.h"
#include "game/hero/hero_control_panels.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_gem_backpack.h"
#include "game/island/island_data.h"
#include "game/island/island_settings.h"
#include "game/missions/mission_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/stalls/stall_manager.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/gem_manager.h"
#include "game/ui/ui_artifact_pick_up_button.h"
#include "game/ui/window_base.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <unistd.h>
#include <limits>

namespace autoplay {

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

// tap starts this gap even when the tap fails, so an element that cannot be tapped is not tried
// again on every frame.
constexpr float TapGap = 0.25f;        // seconds between two taps, as a quick thumb
// The patience counters in decide add this amount per decision rather than real frame time, so
// they hold only while decisions come at this pace.
constexpr float DecideEvery = 0.25f;   // seconds between two looks at the plan
// Doubled, to 3 seconds, it is also how long follow stands at one spot of a zone with no coin or
// gem changing hands.
constexpr float ReenterAfter = 1.5f;     // seconds in a zone that asks on entry without its window
constexpr float CoinPatience = 3.0f;     // seconds beside a coin that is not taken
// Used for booster buttons as well. With 0.25 added per decision, 32 decisions reach 8.0 and the
// 33rd goes past it.
constexpr float PickUpPatience = 8.0f;   // seconds beside an artifact for its button

// Distance on the ground plane only. Height is left out so that a hero down in a dug hole still
// counts as close to a spot at ground level.
float flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
// The cell's y becomes the world's z, and the height is fixed at 0.
Vector3 at(GridCell c) { return {static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)}; }
std::string cellText(GridCell c) { return fmt::format("({}, {})", c.x, c.y); }

// The first live pointer button in the tree under `root`.
const platform::SceneObject* liveButtonUnder(const platform::SceneObject& root) {
    // Only a button whose ButtonActive is set counts, so a greyed-out claim or booster button
    // gives null and the caller passes over it.
    for (auto* button : root.GetComponentsInChildren<Wexmoorly::UI::OVCustomButton>())
        if (button->ButtonActive) return &button->Object();
    return nullptr;
}

// Takes the first match where Hands::Element would refuse several, because list windows repeat the
// same names in their rows.
const platform::SceneObject* liveNamedUnder(const platform::SceneObject& root, std::string_view name) {
    const auto found = Hands::ElementsUnder(root, name);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

std::string SummaryLine(const IslandSummary& i) {
    return fmt::format("island {}: {:.0f} s, {:.0f} coins, shovel {}, detector {}, backpack {}, {} missions claimed", i.island + 1,
                       i.gameSeconds, i.coins, i.shovelLevel, i.detectorLevel, i.backpackLevel, i.missionsClaimed);
}

// The watchdog reads the stretch from _options, not from the parameter, which has been moved from
// by then. This needs _options to stay declared before _watchdog in the class.
Player::Player(platform::Engine& engine, PlayerOptions options)
    : _engine(engine), _options(std::move(options)), _hands(engine), _view(engine), _watchdog(_options.watchdogSeconds) {}

// Ends the play for good: BeforeFrame returns at once from now on. The stick is let go first so
// the hero is not left walking while the application closes.
void Player::quit() {
    _hands.Release();
    _done = true;
    _engine.GetApplication().RequestQuit();
    // Memory that rose at each of the last samples, and by more than a twentieth since the
    // first of them, keeps growing: a leak the run would carry on with.
    constexpr size_t Rising = 4;
    // An earlier failure, such as the watchdog's, is kept and the memory is not judged. Fewer than
    // four samples are too few to judge either.
    if (_failure.empty() && _memory.size() >= Rising) {
        const auto last = _memory.end() - Rising;
        const bool rising = std::adjacent_find(last, _memory.end(), [](long a, long b) { return b <= a; }) == _memory.end();
        // Worked through: 100000, 101000, 103000, 106000 KiB rises at every step, and 106000 is
        // above 100000 + 5000, so the run fails. Ending at 104000 it would still rise, but stay
        // under the limit and pass.
        if (rising && _memory.back() > *last + *last / 20) {
            _failure = "the memory kept growing:";
            for (long kib : _memory) _failure += fmt::format(" {} KiB", kib);
        }
    }
}

void Player::sampleMemory() {
    // The resident set, in pages, is the second figure of /proc/self/statm.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    // Where /proc cannot be opened no sample is taken, and quit then has nothing to judge.
    if (!statm) return;
    long size = 0, resident = 0;
    if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2) {
        // The page size is turned into KiB before multiplying: with 4096-byte pages, 25000
        // resident pages give 25000 * 4 = 100000 KiB.
        _memory.push_back(resident * (sysconf(_SC_PAGESIZE) / 1024));
        platform::Log::Info("autoplay: {:.0f} s of game time, {} KiB resident", _clock, _memory.back());
    }
    std::fclose(statm);
}

bool Player::tap(const platform::SceneObject& element, const std::string& why) {
    const TapOutcome outcome = _hands.Tap(element);
    // Set before the outcome is looked at, so both a sent and a refused tap hold back the next
    // one.
    _tapCooldown = TapGap;
    if (outcome != TapOutcome::Sent) {
        platform::Log::Info("autoplay: cannot tap {} ({}): {}", element.Name(), why, Describe(outcome));
        return false;
    }
    return true;
}

// Call once before each frame. Game time is counted even while no island stands, but the pause and
// sample timers move only on frames that were played.
void Player::BeforeFrame(float dt) {
    if (_done) return;
    _clock += dt;
    // Back from the background the frame after it went there.
    if (_pauseSent) {
        // The application was paused during the previous call, so exactly one frame ran in the
        // background. The save is copied only now, which gives that frame the chance to write it.
        // _pauses was already raised, so the first copy is "pause-001".
        _engine.GetApplication().SetPaused(false);
        _pauseSent = false;
        keepSave(fmt::format("pause-{:03}", _pauses));
    }
    // Everything below relies on this check: decide and follow dereference HeroPosition without
    // testing it. Between islands the stick is let go, so that no old push carries over.
    if (!_view.Scene() || !_view.Hero()) {
        _hands.Release();
        return;
    }
    playScene(dt);
    // playScene may have quit, and a finished run must not send the application to the background
    // again, since no later call would bring it back.
    if (_done) return;
    if (_options.memorySampleSeconds > 0.0f && (_sinceSample += dt) >= _options.memorySampleSeconds) {
        _sinceSample = 0.0f;
        sampleMemory();
    }
    if ((_sincePause += dt) >= _options.pauseEverySeconds) {
        _sincePause = 0.0f;
        pauseAndResume();
    }
}

// Only half of the trip; the next BeforeFrame brings the application back and keeps the copy of
// the save.
void Player::pauseAndResume() {
    _engine.GetApplication().SetPaused(true);
    _pauseSent = true;
    ++_pauses;
}

// Errors go through an error_code and end in the log, so a full disk or a missing save costs a
// copy but not the run. A copy of the same name is overwritten.
void Player::keepSave(const std::string& name) {
    if (_options.keepSavesIn.empty() || _options.saveFile.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(_options.keepSavesIn, error);
    std::filesystem::copy_file(_options.saveFile, _options.keepSavesIn / name,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) platform::Log::Info("autoplay: no copy of the save as {}: {}", name, error.message());
}

// Forgets what was learned on the island before. The waits and left coins are keyed by cell, and
// the same coordinates on another island would otherwise be skipped from the start.
void Player::onNewScene() {
    auto* progress = _view.Find<StorageData::IslandProgress>();
    _islandIndex = progress ? progress->IslandIndex() : -1;
    // The collection gives a count while islands are numbered from 0, so with 5 islands the last
    // index is 4.
    if (auto* islands = _view.Find<IslandSettingsCollection>()) _lastIsland = islands->Amount() - 1;
    _sceneClock = 0.0f;
    _islandStart = _clock;
    _answeredYes = false;
    _missionsClaimed = 0;
    _pickUpWaits.clear();
    _boosterWaits.clear();
    _leftCoins.clear();
    // Below any balance from zero up, so the first look at the upgrade stall is not held back,
    // even with no coins.
    _coinsAtLastShop = -1.0;
    _goal.reset();
    _walker.Stop();
    platform::Log::Info("autoplay: island {} of {} stands", _islandIndex + 1, _lastIsland + 1);
}

// One frame on a standing island. The order matters: the end conditions and the watchdog come
// first so that they work while a window is open, and windows come before pop-ups and walking
// because an open window takes the whole frame.
void Player::playScene(float dt) {
    auto* progress = _view.Find<StorageData::IslandProgress>();
    if (!progress) return;
    if (_sceneClock == 0.0f || progress->IslandIndex() != _islandIndex || _answeredYes) {
        if (_answeredYes || _sceneClock == 0.0f) onNewScene();
    }
    _sceneClock += dt;
    // While _afterLast is negative the first test fails and no time is added. Once it is 0, a
    // keepPlayingSeconds of 0 quits on the next played frame.
    if (_afterLast >= 0.0f && (_afterLast += dt) >= _options.keepPlayingSeconds) {
        quit();
        return;
    }
    if (_options.quitOnIsland >= 0 && _islandIndex == _options.quitOnIsland && _sceneClock >= _options.quitAfterSeconds) {
        platform::Log::Info("autoplay: quitting on island {} as asked", _islandIndex + 1);
        quit();
        return;
    }

    // The watchdog's figures: what moves when the play gets on.
    {
        auto* currency = _view.Find<StorageData::CurrencyProgressCont>();
        // Filled afresh each frame into the same storage.
        std::vector<double>& figures = _figures;
        // A change in one of these figures counts as headway. Carried gems are listed beside the
        // collected total so that a sale shows too.
        figures.assign({static_cast<double>(_islandIndex), currency ? currency->General().Value() : 0.0,
                        static_cast<double>(progress->GemProgress().TotalCollectedGems()),
                        static_cast<double>(progress->GemProgress().TotatGems())});
        // Parts, treasures and upgrade levels are laid out one after the other, so the length of
        // the list depends on the island.
        for (int part = 0, parts = _view.PartCount(); part < parts; ++part) figures.push_back(_view.IsPartOpen(part) ? 1.0 : 0.0);
        for (const auto* t : progress->TreasureProgress().GetPositionDataList()) figures.push_back(t->DugOut ? 1.0 : 0.0);
        if (auto* boxes = _view.Find<Boosters::GemBoxManager>()) figures.push_back(boxes->GemBoxAmount());
        if (auto* inventory = _view.Find<StorageData::InventoryProgress>())
            figures.insert(figures.end(), {double(inventory->ShovelLevel()), double(inventory->DetectorLevel()),
                                           double(inventory->BackpackLevel())});
        // The intent is the one set on an earlier frame, since this frame's decision comes further
        // down.
        _watchdog.Feed(figures, _intent, dt);
        if (_watchdog.Tripped()) {
            // The report is put together before quit, while the goal and the scene are as they
            // were when the play stalled. Setting _failure first also makes quit skip its memory
            // check.
            _failure = fmt::format("no headway for {:.0f} s of game time on island {}\n{}", _watchdog.Stretch(),
                                   _islandIndex + 1, stateReport());
            quit();
            return;
        }
    }

    if (_tapCooldown > 0.0f) _tapCooldown -= dt;
    if (handleWindows()) return;
    // A pop-up whose tap did not go through returns false, and the frame goes on to the current
    // goal.
    if (_tapCooldown <= 0.0f && tapPopups()) return;

    // The cooldown is lowered on every frame that gets here, as the subtraction stands first.
    // Without a goal decide runs at once, for instance on the first frame after a window has
    // closed.
    if ((_decideCooldown -= dt) <= 0.0f || !_goal) {
        _decideCooldown = DecideEvery;
        auto next = decide();
        if (!next) {
            // The goal and the route are dropped together; a route left behind would be walked on
            // under the next goal.
            _goal.reset();
            _walker.Stop();
            _hands.Release();
            _intent = "nothing to do";
            return;
        }
        // A goal that is the same in name, mode and digging keeps its route and dig step. The
        // stored position is not refreshed, so small moves add up: a coin rolling 0.05 per
        // decision starts a new walk once it is 0.2 or more from where the walk was aimed.
        const bool same = _goal && _goal->what == next->what && _goal->mode == next->mode && _goal->dig == next->dig &&
                          flat(_goal->where, next->where) < 0.2f;
        if (!same) {
            _goal = next;
            _intent = next->what;
            if (_options.trace) platform::Log::Info("autoplay: {}", _intent);
            _digStep = 0;
            _walker.Go(_view.RouteTo(next->where), next->within);
            // An empty route is fine when the hero already stands within reach; only a farther
            // goal is walked to in a straight line.
            if (!_walker.Walking() && flat(*_view.HeroPosition(), next->where) > next->within)
                _walker.Go({next->where}, next->within);   // no way on the grid: straight at it
        }
    }
    if (_goal) follow(*_goal, dt);
}

// True means wait: the mode is not yet the wanted one and the hero should stand still. False means
// go on, either because the mode fits or because it cannot be changed now.
bool Player::setMode(int state) {
    auto* input = _view.Find<HeroModeInput>();
    if (!input || state == 0 || static_cast<int>(input->CurrentState()) == state) return false;
    if (input->CurrentState() == HeroState::Carrying) return false;   // hands full: keep carrying
    // A tap is given its gap to take effect; if the mode is still another one after that, the
    // button is tapped again.
    if (_tapCooldown > 0.0f) return true;
    const char* name = state == static_cast<int>(HeroState::Digging) ? "Digging" : "Detector";
    // A missing or ambiguous button gives null and no tap, but the answer is still to wait.
    if (auto* element = _hands.Element(name)) tap(*element, "mode");
    return true;
}

// Called every frame with the stored goal. In order it settles the mode, walks the route, returns
// to the spot if the hero is off it, and then does what the goal asks for on arrival: wait, step
// out and in again, or dig.
void Player::follow(const Goal& goal, float dt) {
    // The detector is the walking tool: the shovel would dig a trench all the way.
    const Vector3 hero = *_view.HeroPosition();
    // A goal with mode 0 is walked in detector mode. A carrying hero stays as he is, since setMode
    // refuses to change that.
    const int mode = goal.mode != 0 ? goal.mode : static_cast<int>(HeroState::Detector);
    if (setMode(mode)) {
        _hands.Release();
        return;
    }
    if (_walker.Walking()) {
        // Time at the goal counts only while standing, so each walk, the step out of a zone
        // included, starts it again.
        _arrivedFor = 0.0f;
        _hands.Hold(_walker.Steer(hero, dt));
        return;
    }
    // A zone is stood in at one of a few spots in turn: the first may be a hole dug there,
    // too deep for the zone to see the hero.
    static constexpr float Spots[][2] = {{0.0f, 0.0f}, {0.6f, 0.0f}, {-0.6f, 0.0f}, {0.0f, -0.6f}, {0.0f, 0.6f}};
    // The counter wraps over the five spots: 0 is the centre, 1 lies 0.6 along +x, and 6 is spot 1
    // again.
    const Vector3 where = goal.stay ? goal.where + Vector3(Spots[_zoneSpot % 5][0], 0.0f, Spots[_zoneSpot % 5][1]) : goal.where;
    // Not there (a walk cut short, a step out): on to the goal again.
    if (!goal.dig && flat(hero, where) > goal.within + 0.1f) {
        auto route = _view.RouteTo(where);
        _walker.Go(route.empty() ? std::vector<Vector3>{where} : std::move(route), goal.within);
        _hands.Hold(_walker.Steer(hero, dt));
        return;
    }
    // Standing in a zone that does nothing (no sale, no payment, no question): the next spot.
    if (goal.stay) {
        auto* currency = _view.Find<StorageData::CurrencyProgressCont>();
        auto* progress = _view.Find<StorageData::IslandProgress>();
        const std::pair<double, int> now{currency ? currency->General().Value() : 0.0,
                                         progress ? progress->GemProgress().TotatGems() : 0};
        // The first comparison differs because _atZone starts at -1, and that starts the timer.
        // Later, each sale or payment starts it again, so a zone that works is not left.
        if (now != _atZone) {
            _atZone = now;
            _idleInZone = 0.0f;
        } else if ((_idleInZone += dt) > ReenterAfter * 2.0f) {
            _idleInZone = 0.0f;
            // The neighbouring spots are at least 0.6 apart, more than the at most 0.4 allowed
            // above, so the next frame finds the hero off the spot and walks him over.
            ++_zoneSpot;
        }
    }
    // A zone that asks on entry (the upgrade stall, the finish point) asks nothing of a hero
    // already standing in it: out a step and back in.
    if (goal.reenter && (_arrivedFor += dt) > ReenterAfter) {
        _arrivedFor = 0.0f;
        ++_zoneSpot;
        for (const GridCell step : {GridCell{0, -1}, GridCell{-1, 0}, GridCell{1, 0}, GridCell{0, 1}}) {
            // Two cells away, enough to leave the zone's middle. For a goal in cell (5, 5) the
            // tries are (5, 3), (3, 5), (7, 5) and (5, 7), and the first walkable one is taken.
            const GridCell out{CellOf(goal.where).x + 2 * step.x, CellOf(goal.where).y + 2 * step.y};
            if (_view.IsWalkable(out)) {
                // The goal itself stays as it is. Once this walk ends, the distance check above
                // sends the hero back in, to the next spot.
                _walker.Go(_view.RouteTo(at(out)), 0.3f);
                _intent = goal.what + " (stepping out to come in again)";
                break;
            }
        }
        return;
    }
    if (goal.dig) {
        // Round the spot and across it, so the shovel bites on every side of it.
        static constexpr float Ring[][2] = {{0.6f, 0.0f}, {-0.6f, 0.0f}, {0.0f, 0.6f}, {0.0f, -0.6f},
                                            {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
        // Neighbouring entries lie on opposite sides, so going from (0.6, 0) to (-0.6, 0) crosses
        // the spot itself. After the eighth point the ring starts over, until decide names another
        // goal.
        const auto& step = Ring[_digStep++ % 8];
        _walker.Go({goal.where + Vector3(step[0], 0.0f, step[1])}, 0.2f);
        _hands.Hold(_walker.Steer(hero, dt));
        return;
    }
    // Arrived with nothing more to do: the hero stands still while the zone sells or takes
    // payment, or while a pop-up comes up for tapPopups.
    _hands.Release();
}

// True while a window is open, and playScene then does nothing else in that frame. At most one
// element is tapped per call, so a window with several things to do is worked through over several
// frames.
bool Player::handleWindows() {
    const auto windows = _view.Windows();
    if (windows.empty()) return false;
    _hands.Release();
    _walker.Stop();
    // Without a goal, decide plans afresh as soon as the window is gone, from the balance and
    // levels the window left behind.
    _goal.reset();
    if (_tapCooldown > 0.0f) return true;
    // Only the front window of the queue is answered; the others wait until it has gone.
    platform::SceneObject& window = *windows.front();
    _intent = "answering the window " + window.Name();
    if (const auto* yes = liveNamedUnder(window, "YesButton")) {
        auto* progress = _view.Find<StorageData::IslandProgress>();
        // Passing through on the way to sell or to pick coins up: not yet.
        bool coinsLying = false;
        if (auto* spawner = _view.Find<CoinSpawner>())
            for (Coin* c : spawner->Coins()) coinsLying = coinsLying || (c->IsRun() && !c->IsCollecting());
        // Carried gems or loose coins turn the question down. decide puts coins before the finish
        // point and sells the gems on the way, so the question comes up again later. Where no
        // "NoButton" shows, yes is tapped all the same.
        if (progress && (progress->GemProgress().TotatGems() > 0 || coinsLying))
            if (const auto* no = liveNamedUnder(window, "NoButton")) {
                tap(*no, "not yet");
                return true;
            }
        if (tap(*yes, "next island")) {
            finishIsland();
            // Starts the countdown in playScene. The test for a negative value keeps a later yes,
            // on the repeated last island, from starting it again.
            if (progress && progress->IslandIndex() >= _lastIsland && _afterLast < 0.0f) _afterLast = 0.0f;
        }
        return true;
    }
    // Missions: claim what is done.
    for (auto* claim : Hands::ElementsUnder(window, "ClaimButton"))
        if (const auto* button = liveButtonUnder(*claim)) {
            if (tap(*button, "claim")) ++_missionsClaimed;
            return true;
        }
    // Upgrades: the cheapest affordable one while the next price stays covered.
    auto* inventory = _view.Find<StorageData::InventoryProgress>();
    auto* balance = _view.Find<BalanceEconomy>();
    auto* currency = _view.Find<StorageData::CurrencyProgressCont>();
    // The upgrade window is told apart from others by having a "ShovelItem".
    if (inventory && balance && currency && liveNamedUnder(window, "ShovelItem")) {
        double reserve = 0.0;
        if (auto* bridges = _view.Find<IslandBridgeManager>())
            for (int aid = 1; aid < _view.PartCount(); ++aid)
                if (Bridge* b = bridges->BridgeInto(aid); b && !b->IsOpen()) {
                    // Only the first locked bridge in part order counts; with all of them open the
                    // reserve stays 0.
                    reserve = b->RestCost();
                    break;
                }
        const std::pair<const char*, double> rows[] = {
            {"ShovelItem", balance->GetPriceOfUpgradeShovel(inventory->ShovelLevel())},
            {"BackpackItem", balance->GetPriceOfUpgradeBackpack(inventory->BackpackLevel())},
            {"DetectorItem", balance->GetPriceOfUpgradeDetector(inventory->DetectorLevel())},
        };
        const char* best = nullptr;
        double bestPrice = std::numeric_limits<double>::max();
        // With 500 coins, a reserve of 300 and prices of 150, 120 and 250, the backpack at 120
        // wins, as 380 are left. If it then costs 200, neither that nor the shovel at 150 leaves
        // 300, and the window is closed. bestPrice drops only for a row whose button is live, so a
        // cheap row that cannot be bought does not hide a dearer one.
        for (const auto& [name, price] : rows)
            if (price < bestPrice && currency->General().Value() - price >= reserve)
                if (const auto* row = liveNamedUnder(window, name))
                    if (const auto* upgrade = liveNamedUnder(*row, "UpgradeButton"); upgrade && liveNamedUnder(*upgrade, "Active"))
                        best = name, bestPrice = price;
        if (best) {
            const auto* row = liveNamedUnder(window, best);
            // These lookups are not tested again: the loop above found the same elements in this
            // same call.
            tap(*liveNamedUnder(*liveNamedUnder(*row, "UpgradeButton"), "Active"), std::string("upgrade ") + best);
            return true;
        }
    }
    // Reached only when nothing was bought in this call. decide goes back to the stall only once
    // the coins are above this figure.
    if (liveNamedUnder(window, "ShovelItem") && currency) _coinsAtLastShop = currency->General().Value();
    if (const auto* close = liveNamedUnder(window, "CloseButton")) {
        // The live pointer button inside is preferred; otherwise the named element itself is
        // tapped.
        if (const auto* button = liveButtonUnder(*close)) tap(*button, "close");
        else tap(*close, "close");
    }
    return true;
}

// Boosters come first and do not depend on the hero's mode. The artifact buttons are left alone
// while the hands are full.
bool Player::tapPopups() {
    platform::Scene* scene = _engine.ActiveScene();
    if (!scene) return false;
    for (auto* popup : _popups.Live(*scene))
        if (popup->IsShown())
            if (const auto* button = liveButtonUnder(popup->Object())) {
                _intent = "taking a booster";
                return tap(*button, "booster");
            }
    auto* input = _view.Find<HeroModeInput>();
    if (input && input->CurrentState() == HeroState::Carrying) return false;
    for (auto* pickUp : _pickUps.Live(*scene))
        if (pickUp->IsShown())
            if (const auto* button = liveButtonUnder(pickUp->Object())) {
                // Taken only when there is a stall to take it to.
                bool stallOpen = false;
                // It is enough that one artifact stall is open. Without this test, decide would
                // have the hero drop the artifact straight after it was taken.
                if (auto* stalls = _view.Find<StallManager>())
                    for (Stall* s : stalls->Stalls())
                        stallOpen = stallOpen || (s->GetStallType() == StallType::SellArtifacts && s->IsOpen());
                if (!stallOpen) return false;
                _intent = "picking up an artifact";
                return tap(*button, "pick up");
            }
    return false;
}

// Reads as a list of priorities: the first case that applies returns, so moving a block changes
// the play. Nullopt stops the hero, and as no goal is stored, the next frame asks again.
std::optional<Player::Goal> Player::decide() {
    const Vector3 hero = *_view.HeroPosition();
    auto* progress = _view.Find<StorageData::IslandProgress>();
    auto* currency = _view.Find<StorageData::CurrencyProgressCont>();
    auto* input = _view.Find<HeroModeInput>();
    auto* stalls = _view.Find<StallManager>();
    auto* bridges = _view.Find<IslandBridgeManager>();
    auto* balance = _view.Find<BalanceEconomy>();
    auto* inventory = _view.Find<StorageData::InventoryProgress>();
    HeroFacade* facade = _view.Hero();
    // These are needed throughout. Bridges, balance and inventory are tested where they are used,
    // so without them only the matching choices drop out.
    if (!progress || !currency || !input || !stalls || !facade) return std::nullopt;
    const double coins = currency->General().Value();
    const int digging = static_cast<int>(HeroState::Digging);
    const int detector = static_cast<int>(HeroState::Detector);
    // Goes by open parts, not by a route: a cell in no part counts as reachable, and so does one
    // that is walled in. playScene walks straight at a goal the grid has no way to.
    const auto reachable = [&](Vector3 p) {
        const auto part = _view.PartOf(CellOf(p));
        return !part || _view.IsPartOpen(*part);
    };
    // Nearest in a straight line among the stalls of that type in open parts; null when there is
    // none.
    const auto stallOf = [&](StallType type, bool open) -> Stall* {
        Stall* best = nullptr;
        for (Stall* s : stalls->Stalls())
            if (s->GetStallType() == type && s->IsOpen() == open && reachable(s->Object().GetTransform().Position()))
                if (!best || flat(hero, s->Object().GetTransform().Position()) < flat(hero, best->Object().GetTransform().Position()))
                    best = s;
        return best;
    };
    // The trigger zone may lie away from the stall itself, so the stall's own position is only the
    // fallback.
    const auto zoneOf = [](Stall* s) -> Vector3 {
        if (platform::SceneObject* zone = s->ZoneCollider()) return zone->GetTransform().Position();
        return s->Object().GetTransform().Position();
    };
    const auto unlockZoneOf = [](UnlockZone* z, platform::SceneObject& fallback) -> Vector3 {
        if (z && z->UnlockZoneCollider()) return z->UnlockZoneCollider()->GetTransform().Position();
        return fallback.GetTransform().Position();
    };

    // Carrying: to the artifact stall; with none open, put it down (the hands are wanted
    // for the tools) and take it again once one is.
    Stall* artifactStall = stallOf(StallType::SellArtifacts, true);
    if (input->CurrentState() == HeroState::Carrying) {
        if (artifactStall) return Goal{"carrying an artifact to its stall", zoneOf(artifactStall), 0.3f, 0, false, true};
        // With no goal stored, this runs again on every frame, so the cooldown is tested here to
        // keep the drop button from being tapped each time.
        if (_tapCooldown <= 0.0f)
            if (auto* drop = _hands.Element("Drop")) tap(*drop, "no artifact stall open");
        return std::nullopt;
    }

    // Coins lying about.
    {
        // One the hero stands by without taking (wedged where its sensor does not reach) is
        // left alone a while.
        const Coin* nearest = nullptr;
        if (auto* spawner = _view.Find<CoinSpawner>())
            for (Coin* c : spawner->Coins()) {
                if (!c->IsRun() || c->IsCollecting()) continue;   // most of the pool lies idle
                const Vector3 p = c->GetTransform().Position();
                const auto left = _leftCoins.find({CellOf(p).x, CellOf(p).y});
                // An entry is not erased when its time is up; it simply stops counting once the
                // clock has passed it.
                if (left != _leftCoins.end() && left->second > _clock) continue;
                if (reachable(p))
                    if (!nearest || flat(hero, p) < flat(hero, nearest->GetTransform().Position())) nearest = c;
            }
        if (nearest) {
            const Vector3 p = nearest->GetTransform().Position();
            // Patience runs only beside a coin that lies still: one still in the air, or the
            // next coin after one was taken, starts it again.
            if (glm::length(p - _byCoinAt) > 0.05f || flat(hero, p) >= 0.8f) _byCoin = 0.0f;
            _byCoinAt = p;
            // The first decision beside a resting coin gives 0.25, so the 13th, at 3.25, is the
            // first above the 3 seconds. Left at 200 s, coins in that cell are passed over until
            // 260 s.
            if (flat(hero, p) < 0.8f && (_byCoin += DecideEvery) > CoinPatience) {
                _byCoin = 0.0f;
                _leftCoins[{CellOf(p).x, CellOf(p).y}] = _clock + 60.0f;
                platform::Log::Info("autoplay: a coin at {} stays where it is; left for a minute", cellText(CellOf(p)));
            }
            // Also returned in the decision that gives the coin up; the next one is the first to
            // skip it.
            return Goal{"collecting coins", p, 0.3f, 0};
        }
    }

    // The finish point once it shows, with the backpack sold first: the next island starts
    // with an empty one.
    if (auto* finish = _view.Find<GoToNextIslandPointManager>())
        if (auto* point = finish->Point(); point && point->Object().ActiveInHierarchy()) {
            if (progress->GemProgress().TotatGems() > 0)
                if (Stall* s = stallOf(StallType::SellGems, true)) return Goal{"selling gems", zoneOf(s), 0.3f, 0, false, true};
            // From here on missions, pay-ins and finds still in the ground are passed over; once
            // the point shows, only carrying, loose coins and the sale come before it.
            const Vector3 finishAt = point->Object().GetTransform().Position();
            return Goal{"entering the finish point", finishAt, 0.2f, 0, false, true, true};
        }

    IHeroGemBackpack* backpack = facade->Backpack();
    const bool full = backpack && backpack->IsFull();
    // With a full backpack the gems are not looked at, so buried stays empty below and only a box
    // counts as gem work.
    const std::vector<Gem*> gems = full ? std::vector<Gem*>{} : _gems.Live(*_engine.ActiveScene());
    // Free gems waiting for the backpack.
    if (!full)
        if (_view.Find<GemManager>()) {
            const Gem* nearest = nullptr;
            for (auto* g : gems)
                if (g->State() == Gem::GemState::DynamicPhysics && reachable(g->GetTransform().Position()))
                    if (!nearest || flat(hero, g->GetTransform().Position()) < flat(hero, nearest->GetTransform().Position()))
                        nearest = g;
            if (nearest) return Goal{"collecting gems", nearest->GetTransform().Position(), 0.4f, 0};
        }

    // Gems waiting under the ground of a reached box, nearest first, then the boxes
    // themselves: walking up to one buries its gems round it.
    std::optional<Vector3> buried;
    for (auto* g : gems)
        if (g->State() == Gem::GemState::UnderGround && reachable(g->GetTransform().Position()))
            if (!buried || flat(hero, g->GetTransform().Position()) < flat(hero, *buried)) buried = g->GetTransform().Position();
    std::optional<GridCell> box;
    if (auto* boxes = _view.Find<Boosters::GemBoxManager>())
        for (const GridCell& c : boxes->GemBoxPositions())
            if (reachable(at(c)) && (!box || flat(hero, at(c)) < flat(hero, at(*box)))) box = c;
    // Decides two things further down: whether carried gems are sold before the backpack is full,
    // and whether coins go into a pay-in they do not cover.
    const bool gemWork = buried.has_value() || box.has_value();

    // A full backpack, or gems and nothing left to dig: to the gem stall.
    const int carried = progress->GemProgress().TotatGems();
    // With 3 gems carried and a box still waiting, the hero goes on digging; with the backpack
    // full or no gem work left, he sells.
    if (carried > 0 && (full || !gemWork))
        if (Stall* s = stallOf(StallType::SellGems, true)) return Goal{"selling gems", zoneOf(s), 0.3f, 0, false, true};

    // Claimable missions: the mission button of the HUD.
    if (auto* missions = _view.Find<MissionManager>())
        for (const auto* info : missions->GetMissionInfoList())
            if (info->MissionCompleted() && !info->RewardAccepted() && _tapCooldown <= 0.0f)
                if (auto* button = _hands.Element("MissionButton")) {
                    // This only opens the window; handleWindows does the claiming on later frames.
                    // Returning no goal keeps the hero where he stands meanwhile.
                    tap(*button, "missions");
                    return std::nullopt;
                }

    // Pay-ins: the cheapest locked stall or bridge the coins cover, in an open part.
    {
        std::optional<Goal> pay;
        // Shared by stalls and bridges, so they compete on cost alone: a bridge at 150 beats a
        // stall at 200, and at equal cost the stall stays, as it was looked at first.
        double cheapest = std::numeric_limits<double>::max();
        for (Stall* s : stalls->Stalls())
            if (!s->IsOpen() && s->Zone() && reachable(unlockZoneOf(s->Zone(), s->Object())) && s->RestCost() < cheapest) {
                cheapest = s->RestCost();
                pay = Goal{fmt::format("paying for stall {}", s->StallId), unlockZoneOf(s->Zone(), s->Object()), 0.25f, 0, false, true};
            }
        if (bridges)
            for (int aid = 1; aid < _view.PartCount(); ++aid)
                // Paid from the part before it.
                if (Bridge* b = bridges->BridgeInto(aid);
                    b && !b->IsOpen() && b->Zone() && _view.IsPartOpen(aid - 1) && b->RestCost() < cheapest) {
                    cheapest = b->RestCost();
                    pay = Goal{fmt::format("paying for the bridge to part {}", aid), unlockZoneOf(b->Zone(), b->Object()), 0.25f, 0,
                               false, true};
                }
        // Upgrades first while they leave the next price covered; one visit per rise of
        // the coins, so a shop it could not buy in does not call it back at once.
        if (inventory && balance && coins > _coinsAtLastShop)
            if (Stall* up = stallOf(StallType::UpgradeInventory, true)) {
                const double next = std::min({balance->GetPriceOfUpgradeShovel(inventory->ShovelLevel()),
                                              balance->GetPriceOfUpgradeBackpack(inventory->BackpackLevel()),
                                              balance->GetPriceOfUpgradeDetector(inventory->DetectorLevel())});
                // With 500 coins, an upgrade at 120 and a cheapest pay-in of 300, 380 are left and
                // the hero goes to shop. With a pay-in of 400 he does not, and pays that instead.
                // handleWindows holds back the first locked bridge's cost, not this figure, so a
                // visit may buy nothing.
                if (coins - next >= (pay ? cheapest : 0.0)) return Goal{"buying upgrades", zoneOf(up), 0.3f, 0, false, true, true};
            }
        // Pay when the coins cover it, or when there is nothing left to earn here.
        // The zone takes nothing once less than a coin is left in hand.
        if (pay && coins >= 1.0 && (coins >= cheapest || (!gemWork && carried == 0))) return pay;
    }

    // One whose button does not show while the hero stands by is left for later.
    if (auto* artifacts = _view.Find<ArtifactManager>())
        for (::Artifact* a : artifacts->Artifacts()) {
            // Without an open artifact stall in reach no artifact is walked to, as it would only
            // be dropped again.
            if (!artifactStall || a->State() != ::Artifact::ArtifactState::DugOut || !reachable(a->GetTransform().Position())) continue;
            const GridCell cell = a->CellPosition();
            // A reference into the map, so the time added below is kept between decisions. A new
            // cell starts at 0, and one that has used up its patience stays skipped until
            // onNewScene clears the map.
            float& waited = _pickUpWaits[{cell.x, cell.y}];
            if (waited > PickUpPatience) continue;
            const Vector3 spot = a->GetTransform().Position() + Vector3(0.0f, 0.0f, -0.45f);
            // Only time spent near the spot counts, so a long walk there does not use up the
            // patience.
            if (flat(hero, spot) < 0.6f) waited += DecideEvery;
            if (waited > PickUpPatience)
                platform::Log::Info("autoplay: the artifact at {} shows no pick-up button; left for later", cellText(cell));
            // The goal only brings the hero close; the tap on the button that then shows is made
            // by tapPopups.
            return Goal{fmt::format("picking up the artifact at {}", cellText(cell)), spot, 0.2f, 0, false, true};
        }

    // Dug-out booster buttons: close enough for the pop-up. One whose pop-up offers nothing
    // to tap (a video the advertising cannot show) is left.
    if (auto* spawner = _view.Find<Boosters::BoosterButtonSpawner>())
        for (const auto& [cell, button] : spawner->SpawnedButtons()) {
            // A spawner entry may hold no button, and one that is not dug out has nothing to walk
            // up to yet.
            if (!button || button->CurrentState() != Boosters::BoosterButton::State::DugOut || !reachable(at(cell))) continue;
            float& waited = _boosterWaits[{cell.x, cell.y}];
            if (waited > PickUpPatience) continue;
            // Half a cell toward -z from the button, so the hero stands beside it and not on it.
            const Vector3 spot = at(cell) + Vector3(0.0f, 0.0f, -0.5f);
            if (flat(hero, spot) < 0.6f) waited += DecideEvery;
            if (waited > PickUpPatience)
                platform::Log::Info("autoplay: the booster at {} offers nothing to tap; left", cellText(cell));
            return Goal{fmt::format("walking to the booster at {}", cellText(cell)), spot, 0.2f, 0, false, true};
        }

    if (buried) {
        // The shovel comes out only inside this radius. The farthest ring point in follow is about
        // 0.71 from the gem, and with the walker's 0.2 that is 0.91, still under 1.0, so going
        // round the gem does not flip the mode back to the detector.
        const bool there = flat(hero, *buried) < 1.0f;
        return Goal{fmt::format("digging for the gem at {}", cellText(CellOf(*buried))), *buried, 0.3f, there ? digging : detector,
                    there};
    }
    if (box) return Goal{fmt::format("walking to the gem box at {}", cellText(*box)), at(*box), 0.3f, detector};

    // Buried treasures of the open parts: found with the detector, dug out with the shovel.
    for (const auto* t : progress->TreasureProgress().GetPositionDataList()) {
        // Taken in the order of the list, not by distance, so the hero stays with one treasure
        // until it is out.
        if (t->DugOut || !_view.IsPartOpen(t->AidIndex)) continue;
        // An artifact already out of the ground is not dug for again, even while its record is not
        // marked as dug out. It is matched to the record by its starting cell.
        bool lying = false;
        if (t->TreasureType == static_cast<int>(TreasureType::Artifact))
            if (auto* artifacts = _view.Find<ArtifactManager>())
                for (::Artifact* a : artifacts->Artifacts())
                    if (a->CellPosition() == t->StartPos && a->State() != ::Artifact::ArtifactState::UnderGround) lying = true;
        if (lying) continue;
        const Vector3 spot = at(t->StartPos);
        // A little wider than for gems, and again beyond the reach of the digging ring.
        const bool there = flat(hero, spot) < 1.2f;
        return Goal{fmt::format("digging out the {} at {}", t->TreasureType == 1 ? "artifact" : "chest", cellText(t->StartPos)), spot,
                    0.3f, there ? digging : detector, there};
    }

    // Nothing else: the last pay-in with whatever there is.
    if (carried > 0)
        if (Stall* s = stallOf(StallType::SellGems, true)) return Goal{"selling gems", zoneOf(s), 0.3f, 0, false, true};
    return std::nullopt;
}

// Called right after the yes has been sent, to record the island before onNewScene resets its
// index and start time.
void Player::finishIsland() {
    _answeredYes = true;
    IslandSummary line;
    line.island = _islandIndex;
    line.gameSeconds = _clock - _islandStart;
    if (auto* currency = _view.Find<StorageData::CurrencyProgressCont>()) line.coins = currency->General().Value();
    if (auto* inventory = _view.Find<StorageData::InventoryProgress>()) {
        // Levels are stored from 0 and reported from 1, so a stored 2 reads as shovel 3.
        line.shovelLevel = inventory->ShovelLevel() + 1;
        line.detectorLevel = inventory->DetectorLevel() + 1;
        line.backpackLevel = inventory->BackpackLevel() + 1;
    }
    if (auto* missions = _view.Find<MissionManager>())
        for (const auto* info : missions->GetMissionInfoList()) line.missionsClaimed += info->RewardAccepted() ? 1 : 0;
    _islands.push_back(line);
    platform::Log::Info("autoplay: island {} finished after {:.0f} s of game time", _islandIndex + 1, line.gameSeconds);
}

// Written when the watchdog trips. A service that cannot be found just leaves out its lines, so a
// report can be made from any state of the scene.
std::string Player::stateReport() const {
    std::string out = fmt::format("  trying: {}\n", _intent);
    if (_goal) out += fmt::format("  target: ({:.2f}, {:.2f}), mode {}\n", _goal->where.x, _goal->where.z, _goal->mode);
    out += "  tried since the last change:";
    for (const auto& t : _watchdog.TriedSinceChange()) out += " [" + t + "]";
    out += "\n";
    if (auto hero = _view.HeroPosition()) out += fmt::format("  hero at ({:.2f}, {:.2f}, {:.2f})\n", hero->x, hero->y, hero->z);
    if (auto* input = _view.Find<HeroModeInput>()) out += fmt::format("  hero mode {}\n", static_cast<int>(input->CurrentState()));
    auto* currency = _view.Find<StorageData::CurrencyProgressCont>();
    if (currency) out += fmt::format("  coins {}\n", currency->General().Value());
    if (auto* progress = _view.Find<StorageData::IslandProgress>()) {
        out += fmt::format("  gems carried {}, collected {}\n", progress->GemProgress().TotatGems(),
                           progress->GemProgress().TotalCollectedGems());
        out += "  open parts:";
        for (int part = 0; part < _view.PartCount(); ++part)
            if (_view.IsPartOpen(part)) out += fmt::format(" {}", part);
        out += "\n  treasures:";
        // A dug-out artifact of part 2 at cell (5, 7) reads "A2@(5, 7)(out)"; any type other than
        // 1 is shown as "C".
        for (const auto* t : progress->TreasureProgress().GetPositionDataList())
            out += fmt::format(" {}{}@{}{}", t->TreasureType == 1 ? "A" : "C", t->AidIndex, cellText(t->StartPos), t->DugOut ? "(out)" : "");
        out += "\n";
    }
    if (auto* boxes = _view.Find<Boosters::GemBoxManager>()) out += fmt::format("  gem boxes left {}\n", boxes->GemBoxAmount());
    if (auto* balance = _view.Find<BalanceEconomy>())
        out += fmt::format("  targets: {} gems, {} artifacts\n", balance->GetIslandTargetGemAmount(), balance->GetIslandTargetArtifactsAmount());
    if (auto* stalls = _view.Find<StallManager>())
        for (Stall* s : stalls->Stalls())
            out += fmt::format("  stall {} type {} {} rest {}\n", s->StallId, static_cast<int>(s->GetStallType()),
                               s->IsOpen() ? "open" : "locked", s->RestCost());
    if (auto* bridges = _view.Find<IslandBridgeManager>())
        for (int aid = 1; aid < _view.PartCount(); ++aid)
            if (Bridge* b = bridges->BridgeInto(aid))
                out += fmt::format("  bridge to part {} at {} {} rest {}{}\n", aid, cellText(b->Pos()), b->IsOpen() ? "open" : "locked",
                                   b->RestCost(), b->Zone() ? "" : " (no pay-in zone)");
    for (auto* w : _view.Windows()) out += "  window " + w->Name() + "\n";
    // The island as the player sees it: walkable ground '.', hero 'H', the target 'X'.
    if (const IslandData* data = _view.Find<IslandData>()) {
        // The bounds start inside out so that the first ground mark sets all four. With no marks
        // they stay that way, and the loop below draws no rows.
        GridCell lo{1 << 20, 1 << 20}, hi{-(1 << 20), -(1 << 20)};
        for (const auto& m : data->GroundMarks) {
            lo = {std::min(lo.x, m.Position.x), std::min(lo.y, m.Position.y)};
            hi = {std::max(hi.x, m.Position.x), std::max(hi.y, m.Position.y)};
        }
        const GridCell heroCell = CellOf(_view.HeroPosition().value_or(Vector3(0.0f)));
        // Without a goal the target lies far outside the map, so no 'X' is drawn.
        const GridCell target = _goal ? CellOf(_goal->where) : GridCell{1 << 20, 0};
        // Rows run from the highest y down, which puts +z at the top, with one cell of margin on
        // every side.
        for (int y = hi.y + 1; y >= lo.y - 1; --y) {
            out += fmt::format("  {:3} ", y);
            for (int x = lo.x - 1; x <= hi.x + 1; ++x) {
                const GridCell c{x, y};
                char ch = _view.IsWalkable(c) ? '.' : ' ';
                // Later letters replace earlier ones: a decoration covers a stall, the target
                // covers both, and the hero is drawn over everything.
                for (const auto& m : data->StallMarks) if (m.Position == c) ch = 'S';
                for (const auto& m : data->DecorMarks) if (m.Position == c) ch = 'T';
                if (c == target) ch = 'X';
                if (c == heroCell) ch = 'H';
                out += ch;
            }
            out += "\n";
        }
    }
    return out;
}

}  // namespace autoplay
