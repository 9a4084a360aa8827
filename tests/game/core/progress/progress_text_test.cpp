/*
 * Checks that player progress survives being written as JSON text and read back, and that damaged
 * text is either repaired or refused. Most tests take the text of the populated sample, often with
 * one fragment swapped, read it and compare values, the rewritten text, the error or the logged
 * tags. Negative levels, counts and indexes are clamped and logged, while text of the wrong shape
 * gives no progress and an error that names the place. Larger generated islands take mesh images
 * through the threaded paths. A second JSON library serves as an independent judge of the output.
 */
#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"
#include "progress_samples.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Ostrivale::Game::StorageData;

// Collects the keys in iteration order, which lets a test check the order of a dictionary as well
// as its content. The decay strips the const that a pair's key may carry, since a vector cannot
// hold const elements.
template <typename Dict>
auto keysOf(const Dict& dict) {
    std::vector<std::decay_t<decltype(dict.begin()->first)>> keys;
    for (const auto& entry : dict) keys.push_back(entry.first);
    return keys;
}

// Uses EXPECT because the ASSERT macros need a function that returns void. After a failed read the
// returned pointer can be null, so callers assert on it before they dereference it.
std::unique_ptr<PlayerProgress> readOrFail(const std::string& text) {
    ProgressTextReadResult result = ReadProgressText(text);
    EXPECT_TRUE(result) << result.error;
    return std::move(result.progress);
}

// Replaces the first occurrence of `from` in `text`; the test fails if it is absent.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // When the fragment is absent the text comes back unchanged, and the failure above points at
    // the stale fragment.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ProgressText, NewPlayerTextIsExact) {
    const PlayerProgress fresh;
    EXPECT_EQ(progress_samples::TextOf(fresh), progress_samples::NewPlayerText);
}

TEST(ProgressText, NewPlayerTextReadsBackAsDefaultsWithIslandZero) {
    auto progress = readOrFail(progress_samples::NewPlayerText);
    ASSERT_TRUE(progress);
    // The new player's text holds an island record, so reading it creates one. A text without that
    // record leaves the player with no island, as the test of missing keys shows.
    EXPECT_TRUE(progress->IslandCurrentProgress().HasIslandProgress());
    EXPECT_EQ(progress->IslandCurrentProgress().IslandProgress().IslandIndex(), 0);
    EXPECT_EQ(progress_samples::TextOf(*progress), progress_samples::NewPlayerText);
}

TEST(ProgressText, PopulatedTreeRoundTripsFieldForField) {
    auto written = progress_samples::MakePopulated();
    const std::string text = progress_samples::TextOf(*written);
    auto read = readOrFail(text);
    ASSERT_TRUE(read);

    EXPECT_EQ(read->InventoryProgress().ShovelLevel(), 3);
    EXPECT_EQ(read->InventoryProgress().DetectorLevel(), 1);
    EXPECT_EQ(read->InventoryProgress().BackpackLevel(), 2);

    IslandProgress& island = read->IslandCurrentProgress().IslandProgress();
    EXPECT_EQ(island.IslandIndex(), 2);
    EXPECT_FALSE(island.IsIslandPartLocked(0));
    // Doubles are compared exactly here and below: the text has to carry enough digits to give
    // back the same value.
    EXPECT_EQ(island.GetIslandPartProgress(1).SpentValue(), 75.0);
    StallContProgress& stalls = island.GetIslandPartProgress(0).StallContProgress();
    EXPECT_TRUE(stalls.GetStallProgress(1).IsUnlocked());
    EXPECT_EQ(stalls.GetStallProgress(1).SpentValue(), 1234.5678);
    EXPECT_FALSE(stalls.GetStallProgress(0).IsUnlocked());
    EXPECT_EQ(stalls.GetStallProgress(0).SpentValue(), 0.1);

    const auto treasures = island.TreasureProgress().GetPositionDataList();
    ASSERT_EQ(treasures.size(), 3u);
    EXPECT_EQ(treasures[0]->StartPos, IntCell(3, -2));
    EXPECT_EQ(treasures[0]->TreasureId, 4);
    EXPECT_EQ(treasures[0]->TreasureType, 1);
    EXPECT_EQ(treasures[1]->AidIndex, 1);
    // Only the second entry was marked in the sample, so the flag must come back on that one and
    // stay off its neighbour.
    EXPECT_TRUE(treasures[1]->DugOut);
    EXPECT_FALSE(treasures[2]->DugOut);
    EXPECT_EQ(treasures[2]->StartPos, IntCell(-7, 12));

    const GemProgress& gems = island.GemProgress();
    EXPECT_EQ(gems.CopyOfOrderedGemList(), (std::vector<int>{2, 2, 2, 0, 1}));
    // The keys come back in the order the levels were first added, not sorted.
    EXPECT_EQ(keysOf(gems.Gems()), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(gems.GetGemAmount(1), 1);
    EXPECT_EQ(gems.GemTotalValue(), 1e-7);
    // Counts gems ever added, 3 + 1 + 2 = 6; the one removed does not lower it.
    EXPECT_EQ(gems.TotalCollectedGems(), 6);

    MissionProgress& missions = island.MissionProgress();
    EXPECT_EQ(missions.GetSerializedMissionData("collect_gems_1"), R"({"GemsCounter":3,"RewardAccepted":false})");
    EXPECT_EQ(missions.GetSerializedMissionData("coins \"big\"\n\\"), R"({"Value":12.5,"RewardAccepted":true})");
    // A tab and a control character have to be escaped in the text and come back as the same two
    // bytes.
    EXPECT_EQ(missions.GetSerializedMissionData("unicode_\xc3\xa9\xe2\x82\xac"), "\t\x01");

    EXPECT_TRUE(island.DigGroundStoredData().IsPosDugOut({4, 4}));
    EXPECT_TRUE(island.DigGroundStoredData().IsPosDugOut({-1, 0}));

    const GroundMeshStoredData& meshes = island.GroundMeshStoredData();
    EXPECT_EQ(meshes.GetMesh({0, 0})->Data(), (std::vector<uint8_t>{0x4D, 0x65, 0x73, 0x68, 0, 0, 0, 0, 255, 7, 100}));
    // An empty image is stored and read as an entry with no bytes, which differs from having no
    // mesh at that cell.
    EXPECT_TRUE(meshes.GetMesh({1, 0})->Data().empty());
    EXPECT_EQ(meshes.GetMesh({0, -1})->Data(), (std::vector<uint8_t>{9, 99, 199}));

    EXPECT_EQ(read->CurrencyProgressCont().General().Value(), 98765.4321);
    // -0.0 compares equal to 0.0, so only the sign bit shows whether the text kept it.
    EXPECT_TRUE(std::signbit(read->CurrencyProgressCont().GetCurrencyProgress(0).Value()));
    // Looking up a counter adds it when it is absent, so ask here only for keys the sample has;
    // another key would change the text compared at the end.
    EXPECT_EQ(read->StoredBoosterData().GetBoosterLaunchCounter(20), 2);
    EXPECT_EQ(read->StoredBoosterData().GetBoosterLaunchCounter(50), 0);
    EXPECT_EQ(read->StoredBoosterData().GetBoosterLaunchCounter(10), 1);

    // Every saved field, in its order, dictionary pairs included.
    EXPECT_EQ(progress_samples::TextOf(*read), text);
}

TEST(ProgressText, PopulatedTextIsCompactAndValidJsonWithKeysInDeclarationOrder) {
    const std::string text = progress_samples::TextOf(*progress_samples::MakePopulated());
    // The sample has a mission name with a line break in it, so this also proves that the break is
    // written as an escape. Both searches cover string contents too: a sample string containing a
    // colon and a space would fail the next one.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    // The ordered variant keeps the keys as they stand in the text; the plain json type would sort
    // them and hide a wrong order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> rootKeys;
    for (const auto& [key, value] : json.items()) rootKeys.push_back(key);
    EXPECT_EQ(rootKeys, (std::vector<std::string>{"_inventoryProgress", "_islandCurrentProgress", "currencyProgressCont",
                                                  "_storedBoosterData"}));
    const auto& island = json["_islandCurrentProgress"]["_islandProgress"];
    EXPECT_EQ(island["_islandPartProgresses"]["keys"], nlohmann::json::parse("[0,1]"));
    // Keys and values are parallel arrays: the third mesh stored is the one at (0, -1), so its
    // cell is keys[2] and its bytes are values[2].
    EXPECT_EQ(island["_groundMeshStoredData"]["_dicPosToGroundMesh"]["keys"][2], nlohmann::json::parse(R"({"x":0,"y":-1})"));
    EXPECT_EQ(island["_groundMeshStoredData"]["_dicPosToGroundMesh"]["values"][2]["m_Data"], nlohmann::json::parse("[9,99,199]"));
    EXPECT_EQ(json["_storedBoosterData"]["_dicBoosterTagToLaunchCounter"]["keys"], nlohmann::json::parse("[20,50,10]"));
}

// Parts rebuilt from text must be wired to their island just like parts made in play. Part 1 is
// still locked in the sample, so unlocking it has to raise the island's event exactly once.
TEST(ProgressText, PartsReadFromTheTextForwardTheirUnlock) {
    auto progress = readOrFail(progress_samples::TextOf(*progress_samples::MakePopulated()));
    ASSERT_TRUE(progress);
    IslandProgress& island = progress->IslandCurrentProgress().IslandProgress();
    int raised = 0;
    auto connection = island.OnAnyIslandPartUnlocked.Subscribe([&] { ++raised; });
    island.GetIslandPartProgress(1).Unlock();
    EXPECT_EQ(raised, 1);
}

// Big enough that the mesh images are written by several threads.
TEST(ProgressText, LargeIslandRoundTripsByteForByte) {
    PlayerProgress progress;
    GroundMeshStoredData& meshes = progress.IslandCurrentProgress().IslandProgress().GroundMeshStoredData();
    std::vector<std::vector<uint8_t>> images;
    uint32_t state = 12345;
    for (int cell = 0; cell < 64; ++cell) {
        // Lengths differ by 37 bytes from cell to cell, so images swapped between cells would not
        // go unnoticed. The reference is used only within this pass, because the next emplace_back
        // may move the vector's elements.
        std::vector<uint8_t>& image = images.emplace_back(static_cast<size_t>(60000 + cell * 37));
        // A fixed-seed generator gives the same bytes on each run. The unsigned arithmetic wraps
        // at 32 bits, and the shift by 24 keeps the top byte.
        for (uint8_t& b : image) b = static_cast<uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
        // Cells fill an 8 by 8 grid row by row: cell 10 goes to (2, 1). The lookup loop below uses
        // the same formula.
        meshes.StorageMesh({cell % 8, cell / 8}, image);
    }
    const std::string text = progress_samples::TextOf(progress);
    auto read = readOrFail(text);
    ASSERT_TRUE(read);
    for (int cell = 0; cell < 64; ++cell) {
        const SerializedMesh* mesh = read->IslandCurrentProgress().IslandProgress().GroundMeshStoredData().GetMesh({cell % 8, cell / 8});
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Data(), images[static_cast<size_t>(cell)]) << cell;
    }
    EXPECT_EQ(progress_samples::TextOf(*read), text);
    // Parsing and dumping with the other library must give the identical text, so the writer's
    // output is compact JSON without stray spaces, even where pieces come from several threads.
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump());
}

class DoubleRoundTrip : public testing::TestWithParam<double> {};

// Reads the text with the game's reader and with the JSON library, so a writer and reader that
// share one mistake cannot agree unnoticed. Bits are compared because == would accept 0.0 for
// -0.0.
TEST_P(DoubleRoundTrip, ReadsBackToTheSameDoubleInEveryReader) {
    PlayerProgress progress;
    progress.CurrencyProgressCont().General().SetValue(GetParam());
    const std::string text = progress_samples::TextOf(progress);
    auto read = readOrFail(text);
    ASSERT_TRUE(read);
    const double ours = read->CurrencyProgressCont().General().Value();
    // This progress has one currency set, so its value is the first in the array.
    const double theirs = nlohmann::json::parse(text)["currencyProgressCont"]["_currencyProgress"]["values"][0]["_value"].get<double>();
    EXPECT_EQ(std::bit_cast<uint64_t>(ours), std::bit_cast<uint64_t>(GetParam())) << text;
    EXPECT_EQ(std::bit_cast<uint64_t>(theirs), std::bit_cast<uint64_t>(GetParam())) << text;
}

// Covers both zeros, the smallest subnormal and smallest normal double, the largest finite one,
// and numbers that need 17 digits, such as 0.30000000000000004. 9007199254740993 is 2^53 + 1,
// which no double can hold; the literal already becomes 9007199254740992, and that is the value
// expected back.
INSTANTIATE_TEST_SUITE_P(Values, DoubleRoundTrip,
                         testing::Values(0.0, -0.0, 1.0, 1234.5678, 0.1, 0.30000000000000004, 1e-7, 5e-324,
                                         2.2250738585072014e-308, std::numeric_limits<double>::max(), -1e300,
                                         123456789012345680000.0, 9007199254740993.0, 1e21, 4.35));

TEST(ProgressText, WholeDoublesAreWrittenAsPlainNumbers) {
    PlayerProgress progress;
    progress.CurrencyProgressCont().General().SetValue(1500.0);
    // The closing brace in the fragment matters: with it, 1500.0 or 15000 would not match.
    EXPECT_NE(progress_samples::TextOf(progress).find(R"("_value":1500})"), std::string::npos);
}

// JSON has no form for infinity or NaN, so writing them as they are would leave a text that could
// not be read again.
TEST(ProgressText, NonFiniteNumbersAreSavedAsZeroSoTheTextStaysReadable) {
    platform::LogCapture log;
    PlayerProgress progress;
    progress.CurrencyProgressCont().General().SetValue(std::numeric_limits<double>::infinity());
    progress.IslandCurrentProgress().IslandProgress().GemProgress().IncreaseGemTotalValue(std::nan(""));
    auto read = readOrFail(progress_samples::TextOf(progress));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CurrencyProgressCont().General().Value(), 0.0);
    // Two non-finite numbers were written, an infinity and a NaN, yet one log entry is expected
    // for the whole text.
    EXPECT_EQ(log.Count("ERROR#pp4nan90dbl"), 1);
}

TEST(ProgressText, MalformedUtf8IsSavedReplacedSoTheTextStaysReadable) {
    platform::LogCapture log;
    PlayerProgress progress;
    MissionProgress& missions = progress.IslandCurrentProgress().IslandProgress().MissionProgress();
    missions.SetMissionData("bad\xff", "cut \xe2\x82");
    auto read = readOrFail(progress_samples::TextOf(progress));
    ASSERT_TRUE(read);
    MissionProgress& readMissions = read->IslandCurrentProgress().IslandProgress().MissionProgress();
    // Each bad byte becomes one U+FFFD, the bytes ef bf bd. The lone ff gives one, and the cut
    // sequence e2 82 gives two. The mission's name changes as well, so it has to be looked up
    // under the repaired name.
    EXPECT_EQ(readMissions.GetSerializedMissionData("bad\xef\xbf\xbd"), "cut \xef\xbf\xbd\xef\xbf\xbd");
    // The name and the data were both malformed, but one log entry is expected for the text.
    EXPECT_EQ(log.Count("ERROR#pp4utf58txt"), 1);
}

TEST(ProgressText, UnknownKeysAreIgnoredAndMissingOnesKeepTheirDefaults) {
    // Three spellings of the currency key carry 5, 6 and 7. Only the exact currencyProgressCont
    // may be read, so the result has to be 7.
    const std::string text =
        R"({"future":{"a":[1,{"b":null}]},"_inventoryProgress":{"_detectorLevel":4,"extra":"x"},)"
        R"("CurrencyProgressCont":{"_currencyProgress":{"keys":[1],"values":[{"_value":5}]}},)"
        R"("_currencyProgressCont":{"_currencyProgress":{"keys":[1],"values":[{"_value":6}]}},)"
        R"("currencyProgressCont":{"_currencyProgress":{"keys":[1],"values":[{"_value":7,"_old":1}]}}})";
    auto progress = readOrFail(text);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->InventoryProgress().DetectorLevel(), 4);
    EXPECT_EQ(progress->InventoryProgress().ShovelLevel(), 0);
    EXPECT_FALSE(progress->IslandCurrentProgress().HasIslandProgress());
    EXPECT_EQ(progress->CurrencyProgressCont().General().Value(), 7.0);
}

// One edit of the populated text: `from` is swapped for `to`, and the read must then log `tag`
// exactly once. The name becomes part of the test's name.
struct ClampCase {
    const char* name;
    std::string from;
    std::string to;
    const char* tag;
};

class ProgressTextClamp : public testing::TestWithParam<ClampCase> {};

// One body serves all cases: a case edits a single field, and the checks after the log count cover
// each kind of field that a case can make negative. A case for a new field needs its own check
// here.
TEST_P(ProgressTextClamp, NegativeLevelsCountsAndIndexesAreClampedToZeroAndLogged) {
    const ClampCase& c = GetParam();
    platform::LogCapture log;
    auto progress = readOrFail(replaced(progress_samples::TextOf(*progress_samples::MakePopulated()), c.from, c.to));
    ASSERT_TRUE(progress);
    // An exact count also catches a clamp that is reported twice. On failure the message lists all
    // the errors captured.
    EXPECT_EQ(log.Count(c.tag), 1) << testing::PrintToString(log.Errors());
    IslandProgress& island = progress->IslandCurrentProgress().IslandProgress();
    EXPECT_GE(progress->InventoryProgress().ShovelLevel(), 0);
    EXPECT_GE(island.IslandIndex(), 0);
    EXPECT_GE(island.GemProgress().TotalCollectedGems(), 0);
    for (const auto& [level, count] : island.GemProgress().Gems()) EXPECT_GE(count, 0);
    for (const int level : island.GemProgress().CopyOfOrderedGemList()) EXPECT_GE(level, 0);
    for (const auto* entry : island.TreasureProgress().GetPositionDataList()) EXPECT_GE(entry->AidIndex, 0);
    EXPECT_GE(progress->StoredBoosterData().GetBoosterLaunchCounter(20), 0);
}

// Only the first match is edited, so a fragment must reach far enough to be the right one. For the
// gem count it includes the keys, as "values":[3 alone would say nothing of whose values they are.
// "AidIndex":1 first matches the second treasure, and the third keeps its 1, hence a single log
// entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressTextClamp,
    testing::Values(ClampCase{"ShovelLevel", R"("_shovelLevel":3)", R"("_shovelLevel":-3)", "ERROR#pp4lvl81neg"},
                    ClampCase{"IslandIndex", R"("_islandIndex":2)", R"("_islandIndex":-1)", "ERROR#pp4idx27neg"},
                    ClampCase{"GemCount", R"("_gemCounters":{"keys":[2,0,1],"values":[3,)",
                              R"("_gemCounters":{"keys":[2,0,1],"values":[-3,)", "ERROR#pp4cnt62neg"},
                    ClampCase{"GemLevel", R"("_orderedGemList":[2,)", R"("_orderedGemList":[-2,)", "ERROR#pp4lvl81neg"},
                    ClampCase{"TotalCollected", R"("_totalCollectedGems":6)", R"("_totalCollectedGems":-6)",
                              "ERROR#pp4cnt62neg"},
                    ClampCase{"TreasurePart", R"("AidIndex":1)", R"("AidIndex":-1)", "ERROR#pp4idx27neg"},
                    ClampCase{"BoosterCount", R"("keys":[20,50,10],"values":[2,)", R"("keys":[20,50,10],"values":[-2,)",
                              "ERROR#pp4cnt62neg"}),
    [](const auto& info) { return std::string(info.param.name); });

// The error text has to contain `inError`; an empty one matches any message, so such a case only
// checks that the read is refused.
struct RefuseCase {
    const char* name;
    std::string from;  // empty: the whole text is `to`
    std::string to;
    const char* inError;
};

class ProgressTextRefuse : public testing::TestWithParam<RefuseCase> {};

TEST_P(ProgressTextRefuse, TextThatIsNotASaveGivesNoProgressAndAClearError) {
    const RefuseCase& c = GetParam();
    const std::string good = progress_samples::TextOf(*progress_samples::MakePopulated());
    // An empty `from` cannot go through the replacement, since an empty search string is found at
    // position 0 and `to` would be put in front of the good text.
    const std::string text = c.from.empty() ? c.to : replaced(good, c.from, c.to);
    const ProgressTextReadResult result = ReadProgressText(text);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(c.inError), std::string::npos) << result.error;
}

// Mesh images written in any form a JSON reader takes read the same, and a string that
// holds a mesh image's key and brackets stays the string it was.
struct SameReadCase {
    const char* name;
    std::string from;
    std::string to;
};

class ProgressTextSameRead : public testing::TestWithParam<SameReadCase> {};

TEST_P(ProgressTextSameRead, ReadsAsTheCompactText) {
    const SameReadCase& c = GetParam();
    const std::string good = progress_samples::TextOf(*progress_samples::MakePopulated());
    const auto expected = readOrFail(good);
    const auto read = readOrFail(replaced(good, c.from, c.to));
    ASSERT_TRUE(expected && read);
    // Both sides are written out again before the comparison, so differences in spacing vanish and
    // only a difference in content is left.
    EXPECT_EQ(WriteProgressText(*read).View(), WriteProgressText(*expected).View());
}

// The first replacement is an ordinary literal, so its \n, \t and \r are real whitespace
// characters between the numbers. The last case matches the sample's one empty image.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressTextSameRead,
    testing::Values(SameReadCase{"Spaces", R"([9,99,199])", "[ 9 ,\n99\t, 199\r\n]"},
                    SameReadCase{"SpaceBeforeArray", R"("m_Data":[9,99,199])", R"("m_Data": [9,99,199])"},
                    SameReadCase{"EmptyWithSpace", R"("m_Data":[])", R"("m_Data":[ ])"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressTextMeshImages, AMeshImageKeyInsideAStringIsText) {
    const std::string good = progress_samples::TextOf(*progress_samples::MakePopulated());
    // This raw string is already in its escaped JSON form, backslashes included. It can be put
    // between quotes as it is and later searched for in the rewritten text.
    const std::string name = R"(\"m_Data\":[1,2]\"m_Data\":[3])";
    const auto read = readOrFail(replaced(good, R"("collect_gems_1")", "\"" + name + "\""));
    ASSERT_TRUE(read);
    const std::string text(WriteProgressText(*read).View());
    EXPECT_NE(text.find("\"" + name + "\""), std::string::npos) << text;
    // The real image with the same key must still be read as bytes and written back.
    EXPECT_NE(text.find(R"("m_Data":[9,99,199])"), std::string::npos);
}

// Big enough that its mesh images are read on several threads.
std::string manyImagesText() {
    PlayerProgress progress;
    auto& meshes = progress.IslandCurrentProgress().IslandProgress().GroundMeshStoredData();
    for (int cell = 0; cell < 64; ++cell) {
        std::vector<uint8_t> image(40 * 1024);
        // Byte i of an image is (i * 31 + cell) % 256, so the images differ from each other and
        // each starts with its own cell number: image 37 starts with 37.
        for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>((i * 31 + static_cast<size_t>(cell)) % 256);
        meshes.StorageMesh({cell, 0}, std::move(image));
    }
    return std::string(WriteProgressText(progress).View());
}

TEST(ProgressTextMeshImages, ManyLargeImagesReadBackWhole) {
    const std::string text = manyImagesText();
    const auto read = readOrFail(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(WriteProgressText(*read).View(), text);
}

TEST(ProgressTextMeshImages, AFaultInAnyOfManyImagesIsFoundAtItsPlace) {
    const std::string text = manyImagesText();
    // Tries the first image, one in the middle and the last.
    for (const int cell : {0, 37, 63}) {
        SCOPED_TRACE(cell);
        // The image's first value sits after its key; the n-th "m_Data" key is cell n's.
        size_t at = 0;
        // Stepping one past each match makes the next search move on to the following key. After
        // cell + 1 rounds `at` is one past the start of the wanted key, which is why the insertion
        // subtracts 1.
        for (int n = 0; n <= cell; ++n) at = text.find("\"m_Data\":[", at) + 1;
        std::string broken = text;
        // Puts a minus sign directly after the opening bracket, so image 37 starts with -37. Image
        // 0 gets -0, which has to be refused too.
        broken.insert(at - 1 + std::string_view("\"m_Data\":[").size(), "-");
        const ProgressTextReadResult result = ReadProgressText(broken);
        EXPECT_FALSE(result);
        // The images were stored in cell order, so the cell number is also the index in `values`
        // that the error must name.
        EXPECT_NE(result.error.find("values[" + std::to_string(cell) + "].m_Data[0]: not a byte value"), std::string::npos)
            << result.error;
    }
}

// The case list is evaluated in InitGoogleTest and not during static initialisation, so
// NewPlayerText from the other source file is already constructed. Edits for errors of type keep
// the rest valid JSON: RecordAsNull, for example, moves the old object under the key x. 2147483648
// is one more than a 32-bit int holds, and 1e999 is beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressTextRefuse,
    testing::Values(
        RefuseCase{"Empty", "", "", ""},
        RefuseCase{"NotAnObject", "", "[1,2]", ""},
        RefuseCase{"Null", "", "null", ""},
        RefuseCase{"TrailingText", "", progress_samples::NewPlayerText + "{}", "after the progress object"},
        RefuseCase{"KeysValuesMismatch", R"("_gemCounters":{"keys":[2,0,1])", R"("_gemCounters":{"keys":[2,0])",
                   "_gemProgress._gemCounters: there are 2 keys and 3 values after deserialization. Make sure that both "
                   "key and value types are serializable."},
        RefuseCase{"RepeatedDictionaryKey", R"("keys":[20,50,10])", R"("keys":[20,50,20])", "same key"},
        RefuseCase{"LevelAsString", R"("_shovelLevel":3)", R"("_shovelLevel":"3")", "_inventoryProgress._shovelLevel"},
        RefuseCase{"LevelAsFraction", R"("_shovelLevel":3)", R"("_shovelLevel":3.5)", "_shovelLevel"},
        RefuseCase{"LevelTooLarge", R"("_shovelLevel":3)", R"("_shovelLevel":2147483648)", "out of range"},
        RefuseCase{"ByteTooLarge", R"([9,99,199])", R"([9,99,256])", "byte value out of range: 256"},
        RefuseCase{"NegativeByte", R"([9,99,199])", R"([9,-1,199])", "m_Data"},
        RefuseCase{"ByteFarTooLarge", R"([9,99,199])", R"([9,99,1999])", "m_Data[2]: byte value out of range: 1999"},
        RefuseCase{"ByteWithLeadingZero", R"([9,99,199])", R"([9,099,199])", "m_Data[1]: not a byte value: 099"},
        RefuseCase{"ByteAsFraction", R"([9,99,199])", R"([9,99.5,199])", "m_Data[1]: not a byte value: 99.5"},
        RefuseCase{"ByteWithExponent", R"([9,99,199])", R"([9,1e2,199])", "m_Data[1]: not a byte value: 1e2"},
        RefuseCase{"ByteAsString", R"([9,99,199])", R"([9,"99",199])", "m_Data[1]: not a byte value"},
        RefuseCase{"ByteMissing", R"([9,99,199])", R"([9,,199])", "m_Data[1]: not a byte value"},
        RefuseCase{"ByteTrailingComma", R"([9,99,199])", R"([9,99,199,])", "m_Data[3]: not a byte value"},
        RefuseCase{"BytesWithoutComma", R"([9,99,199])", R"([9,99 199])", "m_Data"},
        RefuseCase{"BytesAsObject", R"([9,99,199])", R"({"a":9})", "m_Data"},
        // The first image is taken before the parse; a fault in a later one is still found at its place.
        RefuseCase{"FaultAfterGoodImage", R"([9,99,199])", R"([9,99,300])", "values[2].m_Data[2]"},
        RefuseCase{"FaultInFirstImage", R"("m_Data":[77,)", R"("m_Data":[77.0,)", "values[0].m_Data[0]"},
        RefuseCase{"BoolAsNumber", R"("_locked":false)", R"("_locked":0)", "_locked"},
        RefuseCase{"CellAsArray", R"("StartPos":{"x":3,"y":-2})", R"("StartPos":[3,-2])", "StartPos"},
        RefuseCase{"RecordAsNull", R"("_gemProgress":{)", R"("_gemProgress":null,"x":{)", "_gemProgress"},
        RefuseCase{"HugeNumber", R"("_gemTotalValue":1e-07)", R"("_gemTotalValue":1e999)", "_gemTotalValue"},
        RefuseCase{"BrokenString", R"("collect_gems_1")", R"("collect_gems_1\x")", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
