/*
 * Reading parses the text into a JSON tree, checks the members into a local record and hands it
 * over only when the whole text is acceptable. Writing joins the string by hand, which fixes the
 * member order and the number format. The 32-bit and double versions share one template and differ
 * in the readCounter overload it picks.
 */
#include "game/missions/mission_data_text.h"

#include "platform/runtime/log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Ostrivale::Game::Missions {

namespace {

using nlohmann::json;

// Takes whole numbers only: 3.0 and "3" are both refused, which makes the text Invalid.
bool readCounter(const json& j, int32_t& out) {
    if (!j.is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned. Comparing them as such matters: read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    const auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// Integers are accepted too, since the writer puts a counter of 5.0 down as 5.
bool readCounter(const json& j, double& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // A number beyond double range parses as infinity; no counter ever holds one.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

template <typename Counter>
MissionTextRead read(std::string_view text, std::string_view counterKey, MissionCounterData<Counter>& out) {
    // Reset first, so both early returns leave a fresh record.
    out = {};
    if (text.empty()) return MissionTextRead::Empty;
    // With exceptions off, malformed text gives a discarded value that is not an object, so it
    // takes the Invalid path below.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    // Filled apart from out, so a good counter beside a bad claim flag is not half kept.
    MissionCounterData<Counter> data;
    bool ok = root.is_object();
    if (ok) {
        if (const auto it = root.find(std::string(counterKey)); it != root.end()) ok = readCounter(*it, data.Counter);
        // A missing member is no error; testing ok here keeps a valid flag from hiding a bad
        // counter.
        if (const auto it = root.find("RewardAccepted"); ok && it != root.end()) {
            ok = it->is_boolean();
            if (ok) data.RewardAccepted = it->get<bool>();
        }
    }
    if (!ok) {
        // A damaged save costs this mission's progress, not the game.
        platform::Log::Error("ERROR#msn7text: '{}' is not a saved mission of {}; the mission starts afresh",
                             text.substr(0, 200), counterKey);
        return MissionTextRead::Invalid;
    }
    out = data;
    return MissionTextRead::Read;
}

// The key is inserted without escaping, so it must hold no quotes or backslashes.
std::string head(std::string_view counterKey) {
    std::string s;
    s.reserve(48);
    s += "{\"";
    s += counterKey;
    s += "\":";
    return s;
}

std::string tail(std::string s, bool accepted) {
    s += accepted ? ",\"RewardAccepted\":true}" : ",\"RewardAccepted\":false}";
    return s;
}

}  // namespace

MissionTextRead ReadMissionText(std::string_view text, std::string_view counterKey, MissionCounterData<int32_t>& out) {
    return read(text, counterKey, out);
}

MissionTextRead ReadMissionText(std::string_view text, std::string_view counterKey, MissionCounterData<double>& out) {
    return read(text, counterKey, out);
}

std::string WriteMissionText(std::string_view counterKey, const MissionCounterData<int32_t>& data) {
    return tail(head(counterKey) + std::to_string(data.Counter), data.RewardAccepted);
}

std::string WriteMissionText(std::string_view counterKey, const MissionCounterData<double>& data) {
    char buffer[32];
    // Counters stay finite (they saturate), so the text is always JSON; -0 is written as
    // 0, which is what it reads back as.
    const double value = std::isfinite(data.Counter) && data.Counter != 0.0 ? data.Counter : 0.0;
    // The longest shortest form of a double has 24 characters, so the buffer suffices and the
    // error code is not needed. No terminator is written, hence the explicit length.
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return tail(head(counterKey) + std::string(buffer, static_cast<size_t>(end - buffer)), data.RewardAccepted);
}

}  // namespace Ostrivale::Game::Missions
