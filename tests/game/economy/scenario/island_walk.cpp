/*
 * Drives the running game through its harness as a player would and hands tests the game's own
 * objects to check. BootFrom or FirstRun has to come first, since the walks and lookups need a run
 * that is up. Movement goes through WalkTo, which WalkAlong repeats point by point and
 * CollectTheCoins in short steps toward a target it picks again. Lookups ask the game on each call
 * and keep nothing, so they follow a restart, while references a test took earlier belong to the
 * run before it.
 */
#include "island_walk.h"

#include "game/coins/coin.h"
#include "game/coins/coin_spawner.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/progress_text.h"
#include "game/progress/save_load_data_manager.h"
#include "game/stalls/stall.h"
#include "game/stalls/stall_manager.h"
#include "platform/input/virtual_joystick.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/save_store.h"
#include "platform/ui/text.h"
#include "wexmoorly/interfaces/current.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>

namespace economy_scenario {

using namespace Ostrivale::Game;

namespace {
// A walk toward the nearest coin is steered anew this often, as coins settle.
constexpr int CollectStepFrames = 10;
}  // namespace

void IslandWalk::BootFrom(const std::function<void(StorageData::PlayerProgress&)>& edit) {
    if (!_up) FirstRun();
    game.Quit();
    // Stays false until the boot below is done. An ASSERT that fails in between returns from this
    // function alone and the caller carries on, so the flag makes a later BootFrom boot a first
    // run before it quits one.
    _up = false;
    const std::string_view file = SaveLoadDataManager::playerProgressFileName;
    // Read only after the quit, because quitting is what saves the progress edited here.
    platform::SaveStore store(game.SaveDir());
    auto text = store.Load(file, file);
    ASSERT_TRUE(text.Ok()) << "the first run saved nothing";
    auto read = StorageData::ReadProgressText(text.Value());
    ASSERT_TRUE(read) << read.error;
    edit(*read.progress);
    const StorageData::ProgressText written = StorageData::WriteProgressText(*read.progress);
    ASSERT_TRUE(store.Save(file, file, written.View()).Ok());
    game.Boot();
    _up = true;
}

void IslandWalk::FirstRun() {
    game.Boot();
    _up = true;
}

void IslandWalk::Restart() {
    game.Quit();
    game.Boot();
}

void IslandWalk::BootWithCoins(double coins) {
    BootFrom([coins](StorageData::PlayerProgress& save) { save.CurrencyProgressCont().General().SetValue(coins); });
}

HeroFacade& IslandWalk::Hero() {
    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    // ASSERT cannot be used in a function that returns a value, so a missing hero ends the test by
    // an exception instead of a null reference.
    if (!hero) throw std::runtime_error("no hero in the game scene");
    return *hero;
}

Vector2 IslandWalk::HeroAt() {
    const Vector3 p = Hero().Position();
    return {p.x, p.z};
}

bool IslandWalk::WalkTo(Vector2 target, float seconds, const std::function<bool()>& until, float near) {
    auto walk = ov_test::GameHarness::Walk::Straight(near, 1.0f, seconds, until);
    walk.easeOver = 0.5f;
    walk.waitThere = true;
    return game.WalkTo({target.x, 0.0f, target.y}, walk);
}

bool IslandWalk::WalkAlong(std::initializer_list<Vector2> way, float secondsEach, const std::function<bool()>& until) {
    for (const Vector2& point : way) {
        // The condition is asked before each leg and after the last one, not during a leg. A leg
        // that falls short still counts as success if the condition holds by then, as when a
        // window opens on the way and takes the stick.
        if (until && until()) return true;
        if (!WalkTo(point, secondsEach, {}, 0.2f)) return until && until();
    }
    return !until || until();
}

bool IslandWalk::StickLive() {
    return game.Engine().ActiveScene()->FindObjectOfType<platform::VirtualJoystick>() != nullptr;
}

UI::WindowManager& IslandWalk::Windows() {
    return dynamic_cast<UI::WindowManager&>(game.Project().Resolve<UI::IWindowManager>());
}

UI::WindowBase* IslandWalk::ShownWindow() {
    for (UI::WindowBase* window : Windows().QueuedWindows())
        if (window->IsShown()) return window;
    return nullptr;
}

std::string IslandWalk::Text(std::string_view element) {
    platform::SceneObject* object = game.Element(element);
    // The placeholder stands in for the text, so a comparison with an expected text fails and
    // shows the reason.
    if (!object) return "<no element>";
    auto* text = object->GetComponent<platform::ui::Text>();
    if (!text) {
        ADD_FAILURE() << element << " holds no text";
        return "<no text>";
    }
    return text->GetText();
}

bool IslandWalk::Live(std::string_view element) { return !game.Elements(element).empty(); }

std::vector<Coin*> IslandWalk::LyingCoins() {
    std::vector<Coin*> out;
    for (Coin* coin : game.Get<CoinSpawner>().Coins())
        if (coin->IsRun() && !coin->IsCollecting()) out.push_back(coin);
    return out;
}

bool IslandWalk::CollectTheCoins(float seconds) {
    // The time becomes a fixed number of steps, rounded down. A step that reaches its coin early
    // still uses up a whole one, so the walk can end before the time is over.
    const int steps = static_cast<int>(seconds / (CollectStepFrames * ov_test::GameHarness::kFrame));
    for (int step = 0; step < steps; ++step) {
        const std::vector<Coin*> coins = LyingCoins();
        if (coins.empty()) {
            game.RunSeconds(0.5f);   // the last pick-ups fly in
            // Coins already being collected are left out of LyingCoins but still run, so the full
            // list decides whether the last ones have arrived.
            const auto all = game.Get<CoinSpawner>().Coins();
            return std::none_of(all.begin(), all.end(), [](const Coin* c) { return c->IsRun(); });
        }
        const auto flat = [](const Coin* c) {
            const Vector3 p = c->GetTransform().Position();
            return Vector2(p.x, p.z);
        };
        const Vector2 at = HeroAt();
        const Coin* nearest = *std::min_element(coins.begin(), coins.end(), [&](const Coin* a, const Coin* b) {
            return glm::length(flat(a) - at) < glm::length(flat(b) - at);
        });
        // The result is dropped on purpose: a far coin is not reached in one step, and the next
        // round chooses the nearest again from where the hero then stands.
        WalkTo(flat(nearest), CollectStepFrames * ov_test::GameHarness::kFrame, {}, 0.1f);
    }
    return false;
}

Stall& IslandWalk::StallById(int id) {
    Stall* stall = game.Get<StallManager>().StallById(id);
    if (!stall) throw std::runtime_error("no stall " + std::to_string(id));
    return *stall;
}

double IslandWalk::Coins() { return game.Get<StorageData::CurrencyProgressCont>().General().Value(); }

StorageData::IslandProgress& IslandWalk::Island() { return game.Get<StorageData::IslandProgress>(); }

const Missions::IMissionInfo& IslandWalk::Mission(const std::string& id) {
    for (const auto* info : game.Get<MissionManager>().GetMissionInfoList())
        if (info->MissionId() == id) return *info;
    throw std::runtime_error("no mission " + id);
}

}  // namespace economy_scenario
