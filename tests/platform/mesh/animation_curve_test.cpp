/*
 * Checks AnimationCurve in two halves: evaluating curves built in code, and reading and writing
 * them as JSON. The evaluation tests compare results with values worked out by hand, then probe
 * the edges: times outside the keys, NaN, no keys, one key, unsorted keys and infinite tangents.
 * The JSON tests go through FromJsonText or FromJson, whose result holds either a curve or the key
 * and reason of a failure. Success is therefore asserted before the curve is dereferenced.
 */
#include "platform/mesh/animation_curve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace platform {
namespace {

// Linear and EaseInOut take start time, start value, end time, end value. The offset line runs
// from (1, 10) to (3, 0), so time 2 is half way and gives 5. The falling ease at 0.75 is 1 -
// 0.84375 = 0.15625, the mirror of the rising one at 0.25.
TEST(AnimationCurve, PresetsMatchHandComputedValues) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"linear quarter", AnimationCurve::Linear(0, 0, 1, 2), 0.25f, 0.5f},
        {"linear offset", AnimationCurve::Linear(1, 10, 3, 0), 2.0f, 5.0f},
        // Flat tangents leave the smoothstep 3s^2 - 2s^3: s = 0.25 gives 0.15625.
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease falling", AnimationCurve::EaseInOut(0, 1, 1, 0), 0.75f, 0.15625f},
        {"constant", AnimationCurve::Constant(0, 1, 3.5f), 0.3f, 3.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f) << c.what;
}

TEST(AnimationCurve, HermiteSegmentUsesBothTangents) {
    // Keys (0, 0) leaving with slope 1 and (2, 4) arriving with slope 0; at s = 0.5
    // the basis is h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125 and the span is 2:
    // 0.125 * 2 * 1 + 0.5 * 4 = 2.25.
    const AnimationCurve curve({Keyframe{0, 0, 0, 1}, Keyframe{2, 4, 0, 0}});
    EXPECT_NEAR(curve.Evaluate(1.0f), 2.25f, 1e-6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
}

// The tangents of 3 are deliberately not flat: a curve that extrapolated along them would leave 2
// and 7 outside the keys. NaN compares false with every time, so it needs a defined answer, which
// is the first key's value.
TEST(AnimationCurve, EndsAreClamped) {
    const AnimationCurve curve({Keyframe{0.5f, 2, 3, 3}, Keyframe{1, 7, 3, 3}});
    EXPECT_EQ(curve.Evaluate(-100.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(100.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

// Without keys the value is 0; a single key answers for times before and after it alike, as there
// is no segment to interpolate.
TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const AnimationCurve one({Keyframe{1, 5, 0, 0}});
    EXPECT_EQ(one.Evaluate(0.0f), 5.0f);
    EXPECT_EQ(one.Evaluate(2.0f), 5.0f);
}

// The constructor sorts its keys, and AddKey returns the index where the new key landed: 0.5 falls
// between 0 and 1, hence 1. Evaluating exactly at that key's time gives its value.
TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({Keyframe{1, 10, 0, 0}, Keyframe{0, 0, 0, 0}});
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_EQ(curve.AddKey(Keyframe{0.5f, 3, 0, 0}), 1);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Evaluate(0.5f), 3.0f);
}

// An infinite slope put into the Hermite formula would yield infinity or NaN, so such a segment is
// a step: the left value holds up to, but not including, the next key's time.
TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve steps({Keyframe{0, 1, 0, inf}, Keyframe{1, 2, inf, 0}});
    EXPECT_EQ(steps.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(steps.Evaluate(1.0f), 2.0f);
}

TEST(AnimationCurveJson, ReadsKeysAndPresets) {
    // The keys arrive out of order and come back sorted by time; tangents left out of the text
    // read as 0.
    const CurveLoadResult keys = AnimationCurve::FromJsonText(
        R"({"keys": [{"time": 1, "value": 4, "inTangent": 0.5}, {"time": 0, "value": 2}]})");
    ASSERT_TRUE(keys.Ok()) << keys.Error();
    EXPECT_EQ(keys.curve->Keys(), (std::vector<Keyframe>{{0, 2, 0, 0}, {1, 4, 0.5f, 0}}));

    // Omitted times default to a start of 0 and an end of 1.
    const CurveLoadResult ease = AnimationCurve::FromJsonText(R"({"preset": "easeInOut", "valueStart": 1, "valueEnd": 0})");
    ASSERT_TRUE(ease.Ok()) << ease.Error();
    EXPECT_EQ(*ease.curve, AnimationCurve::EaseInOut(0, 1, 1, 0));

    // The missing valueStart reads as 0, so the line runs from (1, 0) to (3, 4).
    const CurveLoadResult linear =
        AnimationCurve::FromJsonText(R"({"preset": "linear", "timeStart": 1, "timeEnd": 3, "valueEnd": 4})");
    ASSERT_TRUE(linear.Ok()) << linear.Error();
    EXPECT_EQ(*linear.curve, AnimationCurve::Linear(1, 0, 3, 4));
}

// These numbers have exact binary forms, so the round trip can be compared for equality without a
// tolerance. All four fields differ within each key, which would expose swapped tangents.
TEST(AnimationCurveJson, WritesWhatItReads) {
    const AnimationCurve curve({Keyframe{0, 1, 2, 3}, Keyframe{0.5f, -1, 0.25f, 4}});
    const CurveLoadResult back = AnimationCurve::FromJson(curve.ToJson());
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(*back.curve, curve);
}

// The key is a path to the offending value, such as keys[1].time, with (text) for a parse failure
// and (curve) for the root. 1e300 is valid JSON and fits a double but not a float, hence "out of
// range". An explicit null tangent is an error, unlike an absent one.
TEST(AnimationCurveJson, BadDataSaysWhereAndWhy) {
    struct Case {
        const char* text;
        const char* key;
        const char* reason;
    };
    const Case cases[] = {
        {"{\"keys\": [", "(text)", "not valid JSON"},
        {"[1, 2]", "(curve)", "expected an object with \"keys\" or \"preset\""},
        {"{}", "(curve)", "expected \"keys\" or \"preset\""},
        {R"({"keys": 3})", "keys", "expected an array"},
        {R"({"keys": [7]})", "keys[0]", "expected an object"},
        {R"({"keys": [{"time": 0, "value": 1}, {"value": 2}]})", "keys[1].time", "missing"},
        {R"({"keys": [{"time": "0", "value": 1}]})", "keys[0].time", "expected a number"},
        {R"({"keys": [{"time": 0, "value": 1e300}]})", "keys[0].value", "out of range"},
        {R"({"keys": [{"time": 0, "value": 1, "outTangent": null}]})", "keys[0].outTangent", "expected a number"},
        {R"({"preset": "bounce"})", "preset", "unknown preset \"bounce\""},
        {R"({"preset": 1})", "preset", "expected \"linear\" or \"easeInOut\""},
        {R"({"preset": "linear", "timeEnd": true})", "timeEnd", "expected a number"},
    };
    for (const Case& c : cases) {
        const CurveLoadResult r = AnimationCurve::FromJsonText(c.text);
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_EQ(r.key, c.key) << c.text;
        EXPECT_EQ(r.reason, c.reason) << c.text;
    }
}

}  // namespace
}  // namespace platform
