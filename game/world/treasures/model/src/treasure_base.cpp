#include "game/treasures/treasure_base.h"

#include "platform/scene/scene_object.h"

#include <array>

namespace Ostrivale::Game {
namespace {

struct LevelGroup {
    std::string_view Name;
    std::string_view Color;
};

constexpr std::array<LevelGroup, 5> LevelGroups{{
    {"COMMON", "#7D8B91"},
    {"UNCOMMON", "#469F57"},
    {"RARE", "#1893EC"},
    {"LEGENDARY", "#A644BF"},
    {"ODD", "#F34DFF"},
}};
// Levels outside the table: the name of the last group, but no colour of their own.
constexpr LevelGroup UnknownLevelGroup{"ODD", "#FFFFFF"};

const LevelGroup& groupOf(int level) {
    if (level < 0 || level >= static_cast<int>(LevelGroups.size())) return UnknownLevelGroup;
    return LevelGroups[static_cast<size_t>(level)];
}

}  // namespace

std::string_view TreasureBase::GetTreasureGroupNameByLevel(int level) { return groupOf(level).Name; }

std::string_view TreasureBase::GetTreasureGroupColorByLevel(int level) { return groupOf(level).Color; }

void CellTreasure::SetActive(bool active) { Object().SetActive(active); }

}  // namespace Ostrivale::Game
