#pragma once
// The saved state of one mission: its counter and whether its reward was claimed,
// written as a compact JSON object with exactly two members in order, for example
// {"GemsCounter":3,"RewardAccepted":false}.
#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrivale::Game::Missions {

template <typename T>
struct MissionCounterData {
    T Counter{};
    bool RewardAccepted = false;
};

enum class MissionTextRead {
    Empty,    // no text: a mission never saved
    Read,     // read; members it does not hold kept their defaults
    Invalid,  // not a mission text of this kind: an error was logged
};

// `counterKey` names the first member ("GemsCounter", "Value", ...). Unknown members are
// ignored. On Invalid `out` is a fresh record.
MissionTextRead ReadMissionText(std::string_view text, std::string_view counterKey, MissionCounterData<int32_t>& out);
MissionTextRead ReadMissionText(std::string_view text, std::string_view counterKey, MissionCounterData<double>& out);

std::string WriteMissionText(std::string_view counterKey, const MissionCounterData<int32_t>& data);
// A double is written as the shortest text that reads back the same value.
std::string WriteMissionText(std::string_view counterKey, const MissionCounterData<double>& data);

}  // namespace Ostrivale::Game::Missions
