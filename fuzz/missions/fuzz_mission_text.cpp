// Any bytes given to the mission text reader, for an integer and a double counter, end
// in a record or a fresh record with an error, never a crash; a record that was read
// writes a text that reads back to the same record and the same text.
#include "game/missions/mission_data_text.h"
#include "platform/runtime/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace Ostrivale::Game::Missions;

template <typename T>
bool same(const MissionCounterData<T>& a, const MissionCounterData<T>& b) {
    return a.RewardAccepted == b.RewardAccepted && a.Counter == b.Counter;
}

template <typename T>
void check(std::string_view text, std::string_view key) {
    MissionCounterData<T> data;
    data.Counter = T{7};
    data.RewardAccepted = true;
    const MissionTextRead result = ReadMissionText(text, key, data);
    if ((result == MissionTextRead::Empty) != text.empty()) std::abort();
    if (result != MissionTextRead::Read) {
        if (!same(data, MissionCounterData<T>{})) std::abort();
        return;
    }
    const std::string written = WriteMissionText(key, data);
    MissionCounterData<T> again;
    if (ReadMissionText(written, key, again) != MissionTextRead::Read) std::abort();
    if (!same(again, data) || WriteMissionText(key, again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;  // every unreadable text logs an error; keep the output readable
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check<int32_t>(text, "GemsCounter");
    check<double>(text, "Value");
    return 0;
}
