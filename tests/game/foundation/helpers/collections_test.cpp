/*
 * Checks the list shuffle, the wrapping list pool and the service locator by their visible
 * results. The shuffle tests build their own platform::RandomSource from a fixed seed, so even the
 * tests that count outcomes give the same answer on every run. The pool tests drive the cursor
 * through its wrap and past the end, and the locator tests compare instances by identity.
 */
#include "wexmoorly/collections/simple_list_pool.h"
#include "wexmoorly/interfaces/iservice.h"
#include "wexmoorly/utils/extensions/collections_ext.h"
#include "wexmoorly/utils/service_locator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

using Wexmoorly::Utils::Extensions::CollectionsExt;

TEST(Shuffle, LeavesEmptyAndSingleListsAlone) {
    platform::RandomSource random(1);
    std::vector<int> empty;
    std::vector<int> one{7};
    CollectionsExt::Shuffle(empty, random);
    CollectionsExt::Shuffle(one, random);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Shuffle, IsAPermutation) {
    platform::RandomSource random(2);
    std::vector<int> list(100);
    std::iota(list.begin(), list.end(), 0);
    CollectionsExt::Shuffle(list, random);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    // One permutation in 100! leaves the list as it was, so with a fixed seed this shows that the
    // shuffle moved something. The sorted comparison alone would also pass if it did nothing.
    EXPECT_NE(list, expected);
}

TEST(Shuffle, ReachesEveryOrderOfThreeAboutEquallyOften) {
    platform::RandomSource random(3);
    std::map<std::vector<char>, int> seen;
    constexpr int kRounds = 6000;
    for (int i = 0; i < kRounds; ++i) {
        // Rebuilt in each round so that the counts describe one shuffle from the same start, not a
        // chain of shuffles.
        std::vector<char> list{'a', 'b', 'c'};
        CollectionsExt::Shuffle(list, random);
        ++seen[list];
    }
    // An order that never came up has no map entry, so the loop below could not notice it.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Each order is expected 6000 / 6 = 1000 times and may range from 851 to 1149. The
        // standard deviation is about 29, so the margin is over five of them.
        EXPECT_GT(count, kRounds / 6 - 150) << std::string(order.begin(), order.end());
        EXPECT_LT(count, kRounds / 6 + 150) << std::string(order.begin(), order.end());
    }
}

TEST(Shuffle, SwapsTwoElementsToo) {
    platform::RandomSource random(4);
    int swapped = 0;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> list{1, 2};
        CollectionsExt::Shuffle(list, random);
        swapped += list[0] == 2;
    }
    EXPECT_GT(swapped, 50);
    EXPECT_LT(swapped, 150);
}

TEST(Shuffle, SameSeedSameOrder) {
    // Two sources are needed, because a shared one would already have moved on after the first
    // shuffle.
    platform::RandomSource first(5), second(5);
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    CollectionsExt::Shuffle(a, first);
    CollectionsExt::Shuffle(b, second);
    EXPECT_EQ(a, b);
}

TEST(SimpleListPool, CursorWrapsAround) {
    Wexmoorly::Collections::SimpleListPool<int> pool{10, 11, 12};
    EXPECT_EQ(*pool.CurrentItem(), 10);
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        pool.MoveNext();
        visited.push_back(pool.CurrentIndex());
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(*pool.CurrentItem(), 11);
}

TEST(SimpleListPool, CursorOutsideTheListGivesNoItem) {
    Wexmoorly::Collections::SimpleListPool<int> empty;
    EXPECT_EQ(empty.CurrentItem(), nullptr);
    // Moving in an empty pool must leave the cursor at 0, where a plain remainder by the size
    // would divide by zero.
    empty.MoveNext();
    EXPECT_EQ(empty.CurrentIndex(), 0);
    Wexmoorly::Collections::SimpleListPool<int> pool{1, 2};
    pool.SetCurrentIndex(5);
    EXPECT_EQ(pool.CurrentItem(), nullptr);
    pool.MoveNext();
    EXPECT_EQ(pool.CurrentIndex(), 0);
}

struct Audio : Wexmoorly::Interfaces::IService {
    int volume = 3;
};
struct Haptics : Wexmoorly::Interfaces::IService {};

TEST(ServiceLocator, HandsOutTheLastRegisteredInstancePerType) {
    Wexmoorly::Utils::ServiceLocator locator;
    EXPECT_EQ(locator.Single<Audio>(), nullptr);
    auto first = std::make_shared<Audio>();
    auto second = std::make_shared<Audio>();
    locator.RegisterSingle(first);
    locator.RegisterSingle(second);
    // Shared pointers compare by address, so this tells the two instances apart although both hold
    // volume 3.
    EXPECT_EQ(locator.Single<Audio>(), second);
    EXPECT_EQ(locator.Single<Haptics>(), nullptr);
}

TEST(ServiceLocator, ContainerIsOneLocator) {
    EXPECT_EQ(&Wexmoorly::Utils::ServiceLocator::Container(), &Wexmoorly::Utils::ServiceLocator::Container());
}

}  // namespace
