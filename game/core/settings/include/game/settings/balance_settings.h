/*
 * Two records of balance numbers, each with built-in defaults and a VisitFields that hands a
 * visitor the key, the field and its allowed range. With a FieldReader as the visitor, each value
 * is stored and range-checked first, and the Require rules at the end then compare the loaded
 * fields with each other. No field is marked Optional, so data that leaves a key out is reported
 * and does not quietly use the default.
 */
#pragma once
// Designer constants of the level curves and of the island economy.
#include "game/settings/field_checks.h"

namespace Ostrivale::Game {

// Start and End pairs are checked against each other as well as against their own ranges, so
// changing one of a pair may require changing the other.
struct BalanceGameValuesSettings {
    int DetectorMaxLevel = 50;
    int DetectorLevelsPerAid = 10;
    float DetectorRadiusStart = 0.5f;
    float DetectorRadiusEnd = 8.0f;
    int ShovelLevelsPerGround = 10;
    float ShovelDiggingSpeedStart = 0.8f;
    // The fraction shown for a digging speed runs from Start to End: with 0.8 and 2.0, a speed of
    // 1.4 gives (1.4 - 0.8) / 1.2 = 0.5.
    float ShovelDiggingSpeedEnd = 2.0f;
    int BackpackMaxLevel = 300;
    int BackpackLevelPerAid = 10;
    int BackpackCapacityStart = 10;
    int BackpackCapacityStep = 5;
    float MovingSpeedWithDetector = 2.0f;
    float MovingSpeedWithSuperShovel = 2.0f;
    float MovingSpeedWithoutInventory = 2.0f;

    // The strings are the JSON keys. Renaming one without changing the data gives two problems:
    // the new key is missing and the old one is unknown.
    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        // Both ends of a Range are accepted, so 1 and 100000 are valid here and 0 is not.
        v("DetectorMaxLevel", DetectorMaxLevel, Range<int>{1, 100000});
        v("DetectorLevelsPerAid", DetectorLevelsPerAid, Range<int>{1, 100000});
        v("DetectorRadiusStart", DetectorRadiusStart, Range<float>{0.0f, 1000.0f});
        v("DetectorRadiusEnd", DetectorRadiusEnd, Range<float>{0.0f, 1000.0f});
        v("ShovelLevelsPerGround", ShovelLevelsPerGround, Range<int>{1, 100000});
        // Speeds have a floor of 0.01 and so cannot be zero, while the detector radii above may
        // be.
        v("ShovelDiggingSpeedStart", ShovelDiggingSpeedStart, Range<float>{0.01f, 1000.0f});
        v("ShovelDiggingSpeedEnd", ShovelDiggingSpeedEnd, Range<float>{0.01f, 1000.0f});
        v("BackpackMaxLevel", BackpackMaxLevel, Range<int>{0, 100000});
        v("BackpackLevelPerAid", BackpackLevelPerAid, Range<int>{1, 100000});
        v("BackpackCapacityStart", BackpackCapacityStart, Range<int>{1, 100000});
        v("BackpackCapacityStep", BackpackCapacityStep, Range<int>{0, 100000});
        v("MovingSpeedWithDetector", MovingSpeedWithDetector, Range<float>{0.01f, 100.0f});
        v("MovingSpeedWithSuperShovel", MovingSpeedWithSuperShovel, Range<float>{0.01f, 100.0f});
        v("MovingSpeedWithoutInventory", MovingSpeedWithoutInventory, Range<float>{0.01f, 100.0f});
        // Equal radii are accepted, but the digging speeds below must differ, since a zero span
        // would make the shown fraction divide by zero. A field that could not be read still holds
        // its default here, so one bad value can also bring a message from these rules.
        v.Require(DetectorRadiusEnd >= DetectorRadiusStart, "DetectorRadiusEnd", "must not be below DetectorRadiusStart");
        // The digging speed is also shown as a 0..1 fraction of this span.
        v.Require(ShovelDiggingSpeedEnd > ShovelDiggingSpeedStart, "ShovelDiggingSpeedEnd",
                  "must be above ShovelDiggingSpeedStart");
    }
};

// The PriceWeight fields are relative shares and not prices: the sum of a part's weights divides
// the value of that part.
struct BalanceEconomySettings {
    float IslandPowValue = 10.0f;
    int GemStartPrice = 5;
    int GemsPowPerLevel = 2;
    int GemLevelMax = 2;
    int ChestStartPrice = 80;
    int ChestPowPricePerLevel = 2;
    int ArtifactStartAvgPrice = 100;
    int ArtifactPowPricePerLevel = 2;
    float PriceWeightForOneStall = 1.0f;
    float PriceWeightForOneBridge = 1.0f;
    // With these defaults the three upgrade weights alone add up to 15, so each of them has a
    // third of what they share.
    float PriceWeightForAllUpgradeShovel = 5.0f;
    float PriceWeightForAllUpgradeDetector = 5.0f;
    float PriceWeightForAllUpgradeBackpack = 5.0f;
    float PriceWeightForUpdateShovelStart = 1.0f;
    float PriceWeightForUpdateShovelStep = 0.2f;
    float PriceWeightForUpdateDetectorStart = 1.0f;
    float PriceWeightForUpdateDetectorStep = 0.2f;
    float PriceWeightForUpdateBackpackStart = 1.0f;
    float PriceWeightForUpdateBackpackStep = 0.2f;

    // The ranges bound each number alone; the rule at the end covers the one combination that they
    // allow but the weight division cannot take.
    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        v("IslandPowValue", IslandPowValue, Range<float>{1.0f, 1000.0f});
        v("GemStartPrice", GemStartPrice, Range<int>{0, 1000000});
        v("GemsPowPerLevel", GemsPowPerLevel, Range<int>{1, 100});
        v("GemLevelMax", GemLevelMax, Range<int>{0, 10});
        v("ChestStartPrice", ChestStartPrice, Range<int>{0, 1000000});
        v("ChestPowPricePerLevel", ChestPowPricePerLevel, Range<int>{1, 100});
        v("ArtifactStartAvgPrice", ArtifactStartAvgPrice, Range<int>{0, 1000000});
        v("ArtifactPowPricePerLevel", ArtifactPowPricePerLevel, Range<int>{1, 100});
        v("PriceWeightForOneStall", PriceWeightForOneStall, Range<float>{0.0f, 1000.0f});
        v("PriceWeightForOneBridge", PriceWeightForOneBridge, Range<float>{0.0f, 1000.0f});
        // Zero is allowed for each of the three alone. As the ranges exclude negative weights, the
        // sum tested below can fail only when all three are 0.
        v("PriceWeightForAllUpgradeShovel", PriceWeightForAllUpgradeShovel, Range<float>{0.0f, 1000.0f});
        v("PriceWeightForAllUpgradeDetector", PriceWeightForAllUpgradeDetector, Range<float>{0.0f, 1000.0f});
        v("PriceWeightForAllUpgradeBackpack", PriceWeightForAllUpgradeBackpack, Range<float>{0.0f, 1000.0f});
        // The Start weights have a floor above zero because the Step weights may be 0; with a zero
        // Step, the Start weight alone keeps the weight positive.
        v("PriceWeightForUpdateShovelStart", PriceWeightForUpdateShovelStart, Range<float>{0.001f, 1000.0f});
        v("PriceWeightForUpdateShovelStep", PriceWeightForUpdateShovelStep, Range<float>{0.0f, 1000.0f});
        v("PriceWeightForUpdateDetectorStart", PriceWeightForUpdateDetectorStart, Range<float>{0.001f, 1000.0f});
        v("PriceWeightForUpdateDetectorStep", PriceWeightForUpdateDetectorStep, Range<float>{0.0f, 1000.0f});
        v("PriceWeightForUpdateBackpackStart", PriceWeightForUpdateBackpackStart, Range<float>{0.001f, 1000.0f});
        v("PriceWeightForUpdateBackpackStep", PriceWeightForUpdateBackpackStep, Range<float>{0.0f, 1000.0f});
        // Every part's weight sum divides its value; the upgrades alone must keep it above 0.
        v.Require(PriceWeightForAllUpgradeShovel + PriceWeightForAllUpgradeDetector + PriceWeightForAllUpgradeBackpack > 0.0f,
                  "PriceWeightForAllUpgradeShovel", "the three upgrade weights must not all be 0");
    }
};

}  // namespace Ostrivale::Game
