#pragma once
// Progress trees for the tests: one with every kind of record and value in use.
#include "game/progress/progress_text.h"

#include <memory>
#include <string>

namespace progress_samples {

// Two island parts with stalls, treasures, carried gems, missions, opened gem boxes,
// three small meshes, coins and booster counters; strings and doubles that need care.
std::unique_ptr<Ostrivale::Game::StorageData::PlayerProgress> MakePopulated();

// The saved text of `progress`, as a string.
std::string TextOf(const Ostrivale::Game::StorageData::PlayerProgress& progress);

// The saved text of a player who has just started.
extern const std::string NewPlayerText;

}  // namespace progress_samples
