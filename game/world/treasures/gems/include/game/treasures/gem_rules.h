#pragma once
// The numbers behind burying and digging out gems, apart from the scene so they can be
// checked and measured on their own.
#include "platform/math/types.h"

#include <vector>

namespace Ostrivale::Game::GemRules {

// Burial points inside one gem-box cell, relative to the box point lowered by half a cell.
// Built with float running sums (not i × step), which decides the last point of each row.
std::vector<platform::Vector3> BurialLattice(float groundDeep);

// How many queued gems may run their dig-out test in a frame of `deltaTime` seconds:
// about a hundred a second, at least one in any frame that advanced.
int DigOutTestsPerFrame(float deltaTime);

// The level of a tick from the part's planned gem amounts of levels 0, 1 and 2 and a draw
// r in [0, 1]; level 2 when nothing is planned.
int RollGemLevel(int amountLevel0, int amountLevel1, int amountLevel2, float r);

// Distance on the flat: both heights taken as 0.
float HorizontalDistance(const platform::Vector3& a, const platform::Vector3& b);

}  // namespace Ostrivale::Game::GemRules
