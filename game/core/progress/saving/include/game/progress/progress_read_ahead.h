#pragma once
// The saved progress read and parsed on a worker while the data set loads, so that the
// start pays only for what is left of it when the progress is bound. The read is the one
// SaveLoadDataManager would make itself; it takes it only when it was made from the very
// store it uses and the file is still as it was read, and otherwise reads again. What the
// read logged is kept and written when the read is taken, where the read used to run.
#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"
#include "platform/storage/save_store.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class WorkerPool;
}

namespace Ostrivale::Game {

class ProgressReadAhead {
public:
    // What a save file looked like on disk: a file replaced or written since has another.
    struct FileStamp {
        bool present = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const platform::SaveStore& store, std::string_view file);

    struct Read {
        FileStamp stamp;   // taken before the read
        bool exists = false;
        platform::StorageResult<std::string> text = platform::StorageError{platform::StorageErrorCode::NotFound, {}};
        StorageData::ProgressTextReadResult parsed;   // of `text`, when it was read
        std::vector<platform::LogLine> lines;          // what the read logged, not yet written
    };

    // Starts reading `file` (its `key`) from `store` on `workers`; both outlive this.
    ProgressReadAhead(const platform::SaveStore& store, std::string_view file, std::string_view key,
                      platform::WorkerPool& workers);
    ~ProgressReadAhead();   // waits for a read not taken
    ProgressReadAhead(const ProgressReadAhead&) = delete;
    ProgressReadAhead& operator=(const ProgressReadAhead&) = delete;

    // Once: the read, when it was made from `store` for `file` and the file is unchanged
    // since; none otherwise (what it logged is dropped: the caller reads again).
    std::optional<Read> Take(const platform::SaveStore& store, std::string_view file);

private:
    const platform::SaveStore& _store;
    std::string _file;
    std::future<Read> _read;
};

}  // namespace Ostrivale::Game
