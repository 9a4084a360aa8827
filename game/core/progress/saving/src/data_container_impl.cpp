/*
 * Converts the progress tree to a JSON value and back by way of the saved progress text, so both
 * forms share one layout.
 */
#include "game/progress/data_container_impl.h"

#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"

namespace Ostrivale::Game {

using Wexmoorly::Utils::Storage::Json;

Json DataContainerImpl::ToJson() const {
    Json json = Json::object();
    json["PlayerProgress"] = Json::parse(StorageData::WriteProgressText(*PlayerProgress).View());
    return json;
}

bool DataContainerImpl::FromJson(const Json& json) {
    const auto it = json.find("PlayerProgress");
    // A record without the key counts as success and keeps the current progress.
    if (it == json.end()) return true;
    StorageData::ProgressTextReadResult read = StorageData::ReadProgressText(it->dump());
    if (!read) {
        platform::Log::Error("ERROR#sl6data48bad; {}", read.error);
        return false;
    }
    PlayerProgress = std::move(read.progress);
    return true;
}

}  // namespace Ostrivale::Game
