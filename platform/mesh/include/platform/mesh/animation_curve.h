#pragma once
// A curve of cubic Hermite segments between keys, evaluated at a time: dig depth
// and relief profiles, deformer curves, ripple fall-off.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per time) arriving at and leaving the key. An infinite slope
    // holds the value of the earlier key over the whole segment (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

struct CurveLoadResult;

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept in time order; keys of equal time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through the two points (tangents equal to its slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Value at `time`: 0 without keys; before the first key the first key's value,
    // after the last key the last key's value.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    // Inserts the key in time order (after keys of the same time); returns its index.
    int AddKey(const Keyframe& key);

    // Designer data: either {"keys": [{"time", "value", "inTangent", "outTangent"}...]}
    // with the tangents optional (0), or a preset
    // {"preset": "linear" | "easeInOut", "timeStart", "valueStart", "timeEnd", "valueEnd"}.
    static CurveLoadResult FromJson(const nlohmann::json& json);
    static CurveLoadResult FromJsonText(std::string_view text);
    // The keys form, which FromJson reads back to an equal curve.
    nlohmann::json ToJson() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> _keys;
};

// Either a curve, or where in the JSON it went wrong and why.
struct CurveLoadResult {
    std::optional<AnimationCurve> curve;
    std::string key;     // e.g. "keys[2].time"; "(text)" when the text is not JSON
    std::string reason;  // e.g. "expected a number"

    bool Ok() const { return curve.has_value(); }
    std::string Error() const { return key + ": " + reason; }
};

}  // namespace platform
