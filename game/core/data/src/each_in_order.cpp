/*
 * Keeps each item's problems apart while the work runs, then joins them on the calling thread in
 * item order.
 */
#include "game/data/each_in_order.h"

#include <vector>

namespace Ostrivale::Game::Data {

void RunEachInOrder(platform::WorkerPool* workers, std::size_t count, const EachItem& work, ProblemList& problems,
                    const EachItem& settle) {
    // Sized before the work starts, so tasks on different threads each write to an element of
    // their own and need no lock.
    std::vector<ProblemList> found(count);
    const auto task = [&](std::size_t i) { work(i, found[i]); };
    if (workers)
        workers->RunAll(count, task);
    else
        for (std::size_t i = 0; i < count; ++i) task(i);
    for (std::size_t i = 0; i < count; ++i) {
        if (settle) settle(i, problems);
        problems.Append(found[i]);
    }
}

}  // namespace Ostrivale::Game::Data
