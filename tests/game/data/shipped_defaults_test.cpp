// The shipped settings keep the records' built-in defaults, except the values tuned on
// purpose (each listed here and in data/README.md).
#include "game/data/game_data_loader.h"
#include "game/settings/asset_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <type_traits>

namespace Ostrivale::Game::Data {
namespace {

// The numbers and switches of a record, by key.
class ScalarFields {
public:
    // Hands a visitor to the record's own VisitFields, so a field added there is compared without
    // any change here.
    template <typename R>
    static std::map<std::string, double> Of(R& record) {
        ScalarFields f;
        record.VisitFields(f);
        return f._values;
    }

    // Takes whatever checks a record passes along with a field and ignores them, since only the
    // value matters here.
    template <typename T, typename... Checks>
    void operator()(std::string_view key, T& field, const Checks&...) {
        // Booleans become 0 or 1 and enums their number. Any other type, such as a string or a
        // list, matches neither branch and is skipped, so a difference in such a field goes
        // unnoticed.
        if constexpr (std::is_arithmetic_v<T>) _values[std::string(key)] = static_cast<double>(field);
        else if constexpr (std::is_enum_v<T>) _values[std::string(key)] = static_cast<int>(field);
    }
    // Does nothing, but has to exist for records whose VisitFields calls it.
    void Require(bool, std::string_view, const std::string&) {}

private:
    // Sorted by key, which gives the alphabetical order that the ElementsAre lists below rely on.
    std::map<std::string, double> _values;
};

// "key: shipped value" for every field that differs from the default.
template <typename R>
std::vector<std::string> tuned(R& shipped, const std::string& prefix = "") {
    R defaults;
    // Not const, because operator[] may insert; a key missing here would be compared as 0.
    auto d = ScalarFields::Of(defaults);
    std::vector<std::string> lines;
    for (const auto& [key, value] : ScalarFields::Of(shipped))
        if (d[key] != value) lines.push_back(fmt::format("{}{}: {}", prefix, key, value));
    return lines;
}

TEST(ShippedDefaults, OnlyTheTunedValuesDiffer) {
    auto loaded = LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    ASSERT_TRUE(loaded.Ok());
    GameSettings& s = *loaded.Settings;
    EXPECT_THAT(tuned(s.BalanceGameValuesSettings), ::testing::ElementsAre("DetectorMaxLevel: 90", "DetectorRadiusStart: 1.5"));
    EXPECT_THAT(tuned(s.BalanceEconomySettings), ::testing::IsEmpty());
    EXPECT_THAT(tuned(s.CommonSettings), ::testing::IsEmpty());

    std::vector<std::string> boosters;
    // The list gives pointers to const records and VisitFields needs a mutable one, hence the
    // copy. The tag's number becomes the prefix, as in "10.StartOfferDelayInSecond: 20", and the
    // Tag line itself is dropped because it identifies the record and is not a tuned value.
    for (const Boosters::BoosterConfig* config : s.BoosterConfigCollection.GetCopyOfBoosterConfigList()) {
        Boosters::BoosterConfig copy = *config;
        for (const std::string& line : tuned(copy, fmt::format("{}.", static_cast<int>(copy.Tag))))
            if (line.find(".Tag:") == std::string::npos) boosters.push_back(line);
    }
    EXPECT_THAT(boosters, ::testing::ElementsAre("10.StartOfferDelayInSecond: 20", "20.StartOfferDelayInSecond: 40",
                                                 "21.Allowed: 0", "21.StartOfferDelayInSecond: 60",
                                                 "30.StartOfferDelayInSecond: 30", "31.Allowed: 0",
                                                 "31.StartOfferDelayInSecond: 90", "40.StartOfferDelayInSecond: 50",
                                                 "50.StartOfferDelayInSecond: 70", "50.TimeInSeconds: 20"));
}

}  // namespace
}  // namespace Ostrivale::Game::Data
