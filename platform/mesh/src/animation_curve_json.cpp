// Reading and writing curves as designer JSON. Nothing here throws: every fault is
// reported with the key it concerns.
#include "platform/mesh/animation_curve.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace platform {

namespace {

CurveLoadResult failure(std::string key, std::string reason) {
    return CurveLoadResult{std::nullopt, std::move(key), std::move(reason)};
}

// Reads a finite number member; an absent member takes `fallback` when there is one.
bool readNumber(const nlohmann::json& object, const char* member, const std::string& path,
                std::optional<float> fallback, float& out, CurveLoadResult& error) {
    const auto it = object.find(member);
    if (it == object.end()) {
        if (fallback) {
            out = *fallback;
            return true;
        }
        // The path goes in front of the member, as in "keys[2].time"; preset members pass an empty
        // path.
        error = failure(path + member, "missing");
        return false;
    }
    if (!it->is_number()) {
        error = failure(path + member, "expected a number");
        return false;
    }
    const double value = it->get<double>();
    // Tested after narrowing, since 1e39 is finite as a double but not as a float. The output is
    // written only once the number has passed.
    if (!std::isfinite(static_cast<float>(value))) {
        error = failure(path + member, "out of range");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// Stops at the first fault and names the key by its place in the array as given. Keys may come in
// any order because the constructor sorts them, and an empty array is accepted as a curve that
// evaluates to 0.
CurveLoadResult fromKeys(const nlohmann::json& keys) {
    if (!keys.is_array()) return failure("keys", "expected an array");
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    CurveLoadResult error;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string path = "keys[" + std::to_string(i) + "].";
        const nlohmann::json& key = keys[i];
        // Drops the trailing dot, so the error names "keys[2]" and not "keys[2]."
        if (!key.is_object()) return failure(path.substr(0, path.size() - 1), "expected an object");
        Keyframe frame;
        // The chain stops at the first failed read, so the error describes that member. Time and
        // value are required, while an absent tangent becomes 0.
        if (!readNumber(key, "time", path, std::nullopt, frame.time, error) ||
            !readNumber(key, "value", path, std::nullopt, frame.value, error) ||
            !readNumber(key, "inTangent", path, 0.0f, frame.inTangent, error) ||
            !readNumber(key, "outTangent", path, 0.0f, frame.outTangent, error)) {
            return error;
        }
        frames.push_back(frame);
    }
    return CurveLoadResult{AnimationCurve(std::move(frames)), {}, {}};
}

// The caller must have checked that "preset" exists, because indexing a const JSON object with an
// absent key is undefined.
CurveLoadResult fromPreset(const nlohmann::json& json) {
    const nlohmann::json& preset = json["preset"];
    if (!preset.is_string()) return failure("preset", "expected \"linear\" or \"easeInOut\"");
    const std::string name = preset.get<std::string>();
    if (name != "linear" && name != "easeInOut") return failure("preset", "unknown preset \"" + name + "\"");
    float t0 = 0, v0 = 0, t1 = 0, v1 = 0;
    CurveLoadResult error;
    // Absent members describe the unit curve: {"preset": "linear"} alone runs from (0, 0) to (1,
    // 1) with slope 1.
    if (!readNumber(json, "timeStart", "", 0.0f, t0, error) || !readNumber(json, "valueStart", "", 0.0f, v0, error) ||
        !readNumber(json, "timeEnd", "", 1.0f, t1, error) || !readNumber(json, "valueEnd", "", 1.0f, v1, error)) {
        return error;
    }
    AnimationCurve curve = name == "linear" ? AnimationCurve::Linear(t0, v0, t1, v1)
                                            : AnimationCurve::EaseInOut(t0, v0, t1, v1);
    return CurveLoadResult{std::move(curve), {}, {}};
}

}  // namespace

CurveLoadResult AnimationCurve::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return failure("(curve)", "expected an object with \"keys\" or \"preset\"");
    // Keys win when both forms are present; the preset is then not looked at, even if the keys
    // turn out faulty.
    if (json.contains("keys")) return fromKeys(json["keys"]);
    if (json.contains("preset")) return fromPreset(json);
    return failure("(curve)", "expected \"keys\" or \"preset\"");
}

CurveLoadResult AnimationCurve::FromJsonText(std::string_view text) {
    // With exceptions off, bad text yields a discarded value, which has to be caught here or
    // FromJson would report it as a curve that is not an object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return failure("(text)", "not valid JSON");
    return FromJson(json);
}

// Keys are written in stored order, and the stable sort on reading keeps that order even among
// keys of equal time. Both tangents are written even when they are 0, and a curve made from a
// preset comes out as plain keys.
nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : _keys) {
        // Each inner pair begins with a string, so the library builds an object here and not a
        // nested array.
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    }
    return {{"keys", std::move(keys)}};
}

}  // namespace platform
