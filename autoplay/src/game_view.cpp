/*
 * Answers the player's questions about the running island: where the hero stands, which cells can
 * be walked, which parts are open and which windows are up. Lookups start from the built container
 * of the active "Game" scene and are made afresh on each call, so no pointer is kept here across a
 * change of scene, and outside that scene they find nothing. RouteTo joins the pieces by handing
 * IsWalkable to FindRoute from the hero's position.
 */
#include "autoplay/game_view.h"

#include "game/bridges/island_bridge_manager.h"
#include "game/hero/hero_facade.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/ui/window_manager.h"
#include "platform/runtime/engine.h"
#include "platform/di/container.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/interfaces/current.h"

#include <algorithm>

namespace autoplay {

using namespace Ostrivale::Game;

platform::di::Container* GameView::Scene() const {
    if (_engine.ActiveSceneName() != "Game") return nullptr;
    platform::Scene* scene = _engine.ActiveScene();
    platform::di::Container* container = scene ? scene->Container() : nullptr;
    return container && container->Built() ? container : nullptr;
}

void* GameView::resolve(const std::type_info& type) const {
    platform::di::Container* container = Scene();
    return container ? container->TryResolve(type) : nullptr;
}

HeroFacade* GameView::Hero() const {
    auto* current = Find<Wexmoorly::Interfaces::ICurrent<HeroFacade>>();
    return current ? current->Current() : nullptr;
}

std::optional<platform::Vector3> GameView::HeroPosition() const {
    const HeroFacade* hero = Hero();
    if (!hero) return std::nullopt;
    return hero->Position();
}

// Nullopt stands both for no island data and for a cell without a mark; IsWalkable and the
// player's reachable check take it as belonging to no closed part.
std::optional<int> GameView::PartOf(GridCell cell) const {
    const IslandData* data = Find<IslandData>();
    if (!data) return std::nullopt;
    for (const auto& mark : data->AidMarks)
        if (mark.Position == cell) return mark.AidIndex;
    return std::nullopt;
}

bool GameView::IsPartOpen(int aidIndex) const {
    // The start part is open from the start; every other opens with its bridge. (Asking
    // the records would make a record for a part never asked about.)
    if (aidIndex == 0) return true;
    auto* bridges = Find<IslandBridgeManager>();
    Bridge* bridge = bridges ? bridges->BridgeInto(aidIndex) : nullptr;
    return bridge && bridge->IsOpen();
}

int GameView::PartCount() const {
    const IslandData* data = Find<IslandData>();
    return data && data->AidDataCollection ? static_cast<int>(data->AidDataCollection->size()) : 0;
}

// Blockers are tested before ground, so a cell with both a ground mark and a stone is closed.
// Ground in no part is open; other ground follows its part.
bool GameView::IsWalkable(GridCell cell) const {
    const IslandData* data = Find<IslandData>();
    if (!data) return false;
    const auto at = [cell](const auto& mark) { return mark.Position == cell; };
    if (std::any_of(data->DecorMarks.begin(), data->DecorMarks.end(), at)) return false;
    if (std::any_of(data->StallMarks.begin(), data->StallMarks.end(), at)) return false;
    for (const auto& mark : data->OthersMarks)
        if (mark.Position == cell && mark.Tag == MarkOtherTag::Stone) return false;
    if (std::any_of(data->GroundMarks.begin(), data->GroundMarks.end(), at)) {
        const auto part = PartOf(cell);
        return !part || IsPartOpen(*part);
    }
    // Only cells without a ground mark get here. A bridge's cell is walkable while that bridge is
    // open; a bridge tag that matches no bridge falls through to false.
    if (auto* bridges = Find<IslandBridgeManager>())
        for (const auto& mark : data->OthersMarks)
            if (mark.Position == cell && IsBridgeTag(mark.Tag))
                for (int aid = 1; aid < PartCount(); ++aid)
                    if (Bridge* bridge = bridges->BridgeInto(aid); bridge && bridge->Pos() == cell) return bridge->IsOpen();
    return false;
}

// Empty means no hero as well as no way, so a caller that must move regardless supplies its own
// straight line.
std::vector<platform::Vector3> GameView::RouteTo(platform::Vector3 to) const {
    const auto from = HeroPosition();
    if (!from) return {};
    return FindRoute(*from, to, [this](GridCell c) { return IsWalkable(c); });
}

std::vector<platform::SceneObject*> GameView::Windows() const {
    std::vector<platform::SceneObject*> out;
    auto* manager = Find<UI::IWindowManager>();
    // Casting a null manager gives null too, so one check covers a missing manager and another
    // implementation.
    auto* concrete = dynamic_cast<UI::WindowManager*>(manager);
    if (!concrete) return out;
    for (UI::WindowBase* window : concrete->QueuedWindows())
        if (window) out.push_back(&window->Object());
    return out;
}

}  // namespace autoplay
