#pragma once
// A treasure buried in the island's ground: a chest (opened at once for coins) or an
// artifact (carried to the artifact stall and sold). Name and level are set on the
// template; the level picks the reward, the placement group and the level group below.
#include "game/settings/game_enums.h"
#include "game/world/cell.h"
#include "platform/scene/component.h"

#include <string>
#include <string_view>

namespace Ostrivale::Game {

class TreasureBase : public platform::Component {
public:
    // The display name ("Lost crown"), not the scene object's name (Object().Name()).
    const std::string& Name() const { return _name; }
    int Level() const { return _level; }

    virtual Game::TreasureType TreasureType() const = 0;
    virtual Game::TreasureSize TreasureSize() const = 0;

    // Plain casts: saved progress holds treasure types as their integer values.
    static int ConvertTreasureType(Game::TreasureType type) { return static_cast<int>(type); }
    static Game::TreasureType ConvertTreasureType(int value) { return static_cast<Game::TreasureType>(value); }

    // Level groups of the artifact's level label: "COMMON" ... "ODD", with their colours.
    static std::string_view GetTreasureGroupNameByLevel(int level);
    static std::string_view GetTreasureGroupColorByLevel(int level);

protected:
    explicit TreasureBase(std::string name = "NAME", int level = -1) : _name(std::move(name)), _level(level) {}

private:
    std::string _name;
    int _level;
};

// A treasure on one grid cell (the centre of its 3 x 3 block for a NineCells one). The
// factory that makes it sets the cell once; switching it off hides its whole object.
class CellTreasure : public TreasureBase, public ICell {
public:
    platform::Vector2Int CellPosition() const override { return _cellPosition; }
    void SetActive(bool active) override;
    void SetCellPosition(platform::Vector2Int cell) { _cellPosition = cell; }

protected:
    using TreasureBase::TreasureBase;

private:
    platform::Vector2Int _cellPosition{0, 0};
};

}  // namespace Ostrivale::Game
