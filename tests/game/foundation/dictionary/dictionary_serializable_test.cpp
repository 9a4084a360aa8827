/*
 * Tests a dictionary that keeps insertion order and is saved as two parallel lists, one of keys
 * and one of values. Writing fills the lists from the entries, and reading rebuilds the entries
 * from the lists and returns an error text when that fails. Between those two calls the lists do
 * not follow changes to the entries. Parameterised cases cover round trips and lists of unequal
 * length, and single tests cover repeated keys, ordinary operations, stable addresses, and moving
 * and copying.
 */
#include "wexmoorly/collections/dictionary_serializable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Wexmoorly::Collections::DictionarySerializable;
using IntDict = DictionarySerializable<int, int>;
using Pairs = std::vector<std::pair<int, int>>;

// Keeps the order of iteration, so comparing the result checks the order as well as the contents.
Pairs pairsOf(const IntDict& dict) {
    Pairs out;
    for (const auto& [key, value] : dict) out.emplace_back(key, value);
    return out;
}

// Expects every Add to succeed, so a repeated key in a test's own data shows up as a failure.
IntDict dictOf(const Pairs& pairs) {
    IntDict dict;
    for (const auto& [key, value] : pairs) EXPECT_TRUE(dict.Add(key, value));
    return dict;
}

// One saved state seen from both sides: the entries, and the two lists they must turn into.
struct RoundTripCase {
    const char* name;
    Pairs pairs;
    std::vector<int> keys;
    std::vector<int> values;
};

class DictionaryRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(DictionaryRoundTrip, WritesPairsInInsertionOrderAndReadsThemBack) {
    const RoundTripCase& c = GetParam();
    IntDict written = dictOf(c.pairs);
    written.OnBeforeSerialize();
    EXPECT_EQ(written.keys, c.keys);
    EXPECT_EQ(written.values, c.values);

    IntDict read;
    // Only the lists pass between the two dictionaries, as they would through a saved file.
    read.keys = written.keys;
    read.values = written.values;
    // No value means success; a failed read returns its message.
    EXPECT_EQ(read.OnAfterDeserialize(), std::nullopt);
    EXPECT_EQ(pairsOf(read), c.pairs);
    EXPECT_EQ(read.Count(), c.pairs.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryRoundTrip,
    testing::Values(RoundTripCase{"Empty", {}, {}, {}},
                    RoundTripCase{"TwoPairs", {{3, 7}, {5, 2}}, {3, 5}, {7, 2}},
                    // Insertion order, not key order, is the saved order.
                    RoundTripCase{"DescendingKeys", {{9, 1}, {4, 2}, {-1, 3}, {0, 4}}, {9, 4, -1, 0}, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LengthCase {
    std::vector<int> keys;
    std::vector<int> values;
    const char* message;
};

class DictionaryLengthMismatch : public testing::TestWithParam<LengthCase> {};

TEST_P(DictionaryLengthMismatch, FailsWithTheCountsAndLeavesTheDictionaryEmpty) {
    const LengthCase& c = GetParam();
    // Starts with an entry under key 100, so the test can tell a cleared dictionary from one that
    // was left as it was.
    IntDict dict = dictOf({{100, 1}});
    dict.keys = c.keys;
    dict.values = c.values;
    const auto error = dict.OnAfterDeserialize();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, c.message);
    EXPECT_EQ(dict.Count(), 0u);
    EXPECT_FALSE(dict.ContainsKey(100));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryLengthMismatch,
    testing::Values(LengthCase{{1, 2}, {1, 2, 3},
                               "there are 2 keys and 3 values after deserialization. Make sure that both key and "
                               "value types are serializable."},
                    LengthCase{{1}, {},
                               "there are 1 keys and 0 values after deserialization. Make sure that both key and "
                               "value types are serializable."},
                    LengthCase{{}, {5},
                               "there are 0 keys and 1 values after deserialization. Make sure that both key and "
                               "value types are serializable."}));

TEST(DictionarySerializable, RepeatedKeyFailsAndKeepsTheEntriesBeforeIt) {
    IntDict dict;
    // The third key repeats the first. Reading stops there, so 1 keeps the value 10 and key 3 is
    // never added, although it is valid itself.
    dict.keys = {1, 2, 1, 3};
    dict.values = {10, 20, 30, 40};
    EXPECT_TRUE(dict.OnAfterDeserialize().has_value());
    EXPECT_EQ(pairsOf(dict), (Pairs{{1, 10}, {2, 20}}));
}

TEST(DictionarySerializable, WritingTwiceRebuildsTheListsFromScratch) {
    IntDict dict = dictOf({{1, 2}, {3, 4}});
    dict.OnBeforeSerialize();
    // A second write that appended would give the keys 1, 3, 1, 3.
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.keys, (std::vector<int>{1, 3}));
    EXPECT_EQ(dict.values, (std::vector<int>{2, 4}));
}

TEST(DictionarySerializable, ChangesAfterAReadReachTheListsOnlyAtTheNextWrite) {
    IntDict dict;
    dict.keys = {1};
    dict.values = {2};
    ASSERT_EQ(dict.OnAfterDeserialize(), std::nullopt);
    dict.Add(5, 6);
    dict.Remove(1);
    // Reading empties the lists, and the changes above do not refill them. Code that needs the
    // lists must write first.
    EXPECT_TRUE(dict.keys.empty());
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.keys, (std::vector<int>{5}));
    EXPECT_EQ(dict.values, (std::vector<int>{6}));
}

TEST(DictionarySerializable, OrdinaryOperations) {
    IntDict dict;
    EXPECT_TRUE(dict.Add(1, 10));
    // Add refuses an existing key and leaves its value alone, while Set below replaces it.
    EXPECT_FALSE(dict.Add(1, 99));
    EXPECT_EQ(*dict.TryGet(1), 10);
    dict.Set(1, 11);
    dict.Set(2, 20);
    // Replacing the value of key 1 does not move it behind key 2.
    EXPECT_EQ(pairsOf(dict), (Pairs{{1, 11}, {2, 20}}));
    // A missing key gives a null pointer, so the result must be checked before it is dereferenced.
    EXPECT_EQ(dict.TryGet(3), nullptr);
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_FALSE(dict.Remove(1));
    EXPECT_FALSE(dict.ContainsKey(1));
    dict.Clear();
    EXPECT_TRUE(dict.Empty());
}

TEST(DictionarySerializable, ValuesKeepTheirAddressWhileOthersAreAdded) {
    DictionarySerializable<int, std::string> dict;
    dict.Add(0, "first");
    const std::string* first = dict.TryGet(0);
    // Adding 999 entries would make storage in one growing block move its values, and the pointer
    // taken above would then dangle.
    for (int i = 1; i < 1000; ++i) dict.Add(i, std::to_string(i));
    dict.Remove(500);
    EXPECT_EQ(dict.TryGet(0), first);
    EXPECT_EQ(*first, "first");
}

TEST(DictionarySerializable, MoveOnlyValuesAreReadByMove) {
    DictionarySerializable<std::string, std::unique_ptr<int>> dict;
    dict.keys = {"a", "b"};
    // Pushed one at a time because an initializer list copies its elements and a unique_ptr cannot
    // be copied.
    dict.values.push_back(std::make_unique<int>(1));
    dict.values.push_back(std::make_unique<int>(2));
    ASSERT_EQ(dict.OnAfterDeserialize(), std::nullopt);
    // The first star follows the pointer to the stored value, the second the unique_ptr itself.
    EXPECT_EQ(**dict.TryGet("b"), 2);
    DictionarySerializable<std::string, std::unique_ptr<int>> moved = std::move(dict);
    EXPECT_EQ(**moved.TryGet("a"), 1);
}

TEST(DictionarySerializable, CopyIsIndependent) {
    IntDict original = dictOf({{1, 1}, {2, 2}});
    IntDict copy = original;
    // Changes one entry and removes the other, so either kind of shared storage would show in the
    // original.
    copy.Set(1, 100);
    copy.Remove(2);
    EXPECT_EQ(pairsOf(original), (Pairs{{1, 1}, {2, 2}}));
    EXPECT_EQ(pairsOf(copy), (Pairs{{1, 100}}));
}

TEST(DictionarySerializable, LibraryKindsAreDictionaries) {
    Wexmoorly::Collections::SerializableDictionary_StringInt names;
    names.Add("gold", 3);
    Wexmoorly::Collections::SerializableDictionary_IntDouble prices;
    prices.Add(1, 2.5);
    EXPECT_EQ(*names.TryGet("gold"), 3);
    EXPECT_EQ(*prices.TryGet(1), 2.5);
}

}  // namespace
