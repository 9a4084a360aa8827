#pragma once
// Work on a list of items (read a record, read a map, check an island), on worker threads
// or not, whose problems are listed in the order of the items whichever finished first.
#include "game/settings/problem.h"
#include "platform/runtime/threads.h"

#include <cstddef>
#include <functional>

namespace Ostrivale::Game::Data {

using EachItem = std::function<void(std::size_t item, ProblemList& problems)>;

// Runs work(i, found) for every item i below `count`, on `workers` when given (then at once
// and in no set order), each into a problem list of its own; work(i, ...) should write only
// what is item i's. Then, on the caller's thread and in the order of the items, runs
// settle(i, problems) when given, a step of the caller's for item i that may list problems
// ahead of the item's own, and appends the item's problems to `problems`.
void RunEachInOrder(platform::WorkerPool* workers, std::size_t count, const EachItem& work, ProblemList& problems,
                    const EachItem& settle = {});

}  // namespace Ostrivale::Game::Data
