// Work on a list of items lists what it finds in the order of the items, on workers or not,
// whichever item finished first, with the caller's own step for each item just ahead of it.
#include "game/data/each_in_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Ostrivale::Game::Data {
namespace {

TEST(EachInOrder, ProblemsFollowTheItemsWhicheverFinishedFirst) {
    struct Case {
        const char* name;
        std::size_t count;
        bool onWorkers;   // one worker an item, the last item done first
        bool settle;
    };
    const Case cases[] = {
        {"no items", 0, false, true},
        {"no items, on workers", 0, true, true},
        {"one item", 1, false, true},
        {"five on the caller", 5, false, true},
        {"five on workers", 5, true, true},
        {"five on workers, no step of the caller's", 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<platform::WorkerPool> pool;
        if (c.onWorkers) pool = std::make_unique<platform::WorkerPool>(static_cast<unsigned>(std::max<std::size_t>(c.count, 1)));
        // On workers every item waits until all after it are done, so they finish last first.
        std::atomic<std::size_t> finished{0};
        std::vector<int> worked(c.count, 0), settled(c.count, 0);
        const std::thread::id caller = std::this_thread::get_id();
        ProblemList problems;
        problems.Add("before", "-", "listed earlier");
        RunEachInOrder(
            pool.get(), c.count,
            [&](std::size_t i, ProblemList& found) {
                if (c.onWorkers)
                    for (std::size_t done = finished.load(); done != c.count - 1 - i; done = finished.load()) finished.wait(done);
                ++worked[i];
                found.Add("item " + std::to_string(i), "first", "found");
                found.Add("item " + std::to_string(i), "second", "found");
                finished.fetch_add(1);
                finished.notify_all();
            },
            problems,
            c.settle ? EachItem([&](std::size_t i, ProblemList& listed) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_EQ(worked[i], 1) << "the step for an item runs once it was worked on";
                ++settled[i];
                listed.Add("step " + std::to_string(i), "-", "the caller's");
            })
                     : EachItem{});

        std::vector<std::string> expected{"before: -: listed earlier"};
        for (std::size_t i = 0; i < c.count; ++i) {
            if (c.settle) expected.push_back("step " + std::to_string(i) + ": -: the caller's");
            expected.push_back("item " + std::to_string(i) + ": first: found");
            expected.push_back("item " + std::to_string(i) + ": second: found");
        }
        EXPECT_EQ(problems.Lines(), expected);
        EXPECT_EQ(worked, std::vector<int>(c.count, 1));
        EXPECT_EQ(settled, std::vector<int>(c.count, c.settle ? 1 : 0));
    }
}

}  // namespace
}  // namespace Ostrivale::Game::Data
