/*
 * Loads and parses the save on a worker and passes the result through a future. Take collects it
 * at most once, and the destructor waits for one nobody took. The file's stamp, compared again in
 * Take, decides whether the result still counts.
 */
#include "game/progress/progress_read_ahead.h"

#include "platform/runtime/threads.h"

#include <sys/stat.h>

namespace Ostrivale::Game {

ProgressReadAhead::FileStamp ProgressReadAhead::StampOf(const platform::SaveStore& store, std::string_view file) {
    struct stat st {};
    // A file missing at the read and again in Take gives two equal empty stamps, so that read is
    // still accepted.
    if (!platform::IsPlainFileName(file) || ::stat((store.Directory() / file).c_str(), &st) != 0) return {};
    FileStamp stamp;
    stamp.present = true;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<unsigned long long>(st.st_size);
    stamp.modifiedSeconds = static_cast<long long>(st.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<long long>(st.st_mtim.tv_nsec);
    return stamp;
}

ProgressReadAhead::ProgressReadAhead(const platform::SaveStore& store, std::string_view file, std::string_view key,
                                     platform::WorkerPool& workers)
    : _store(store), _file(file) {
    auto promise = std::make_shared<std::promise<Read>>();
    _read = promise->get_future();
    // The job owns the promise and both names; it borrows only the store.
    workers.Submit([promise, &store, file = std::string(file), key = std::string(key)] {
        try {
            Read read;
            platform::LogHold hold;
            // Stamped first, so a write during the read changes the stamp Take compares.
            read.stamp = StampOf(store, file);
            read.exists = store.Exists(file);
            if (read.exists) {
                read.text = store.Load(file, key);
                if (read.text) read.parsed = StorageData::ReadProgressText(read.text.Value());
            }
            read.lines = hold.Take();
            promise->set_value(std::move(read));
        } catch (...) {
            promise->set_exception(std::current_exception());   // thrown again where it is taken
        }
    });
}

ProgressReadAhead::~ProgressReadAhead() {
    if (_read.valid()) _read.wait();
}

std::optional<ProgressReadAhead::Read> ProgressReadAhead::Take(const platform::SaveStore& store, std::string_view file) {
    if (!_read.valid()) return std::nullopt;
    // Blocks until the worker is done, rethrows its exception and leaves the future invalid for
    // later calls.
    Read read = _read.get();
    if (&store != &_store || file != _file || StampOf(store, file) != read.stamp) return std::nullopt;
    return read;
}

}  // namespace Ostrivale::Game
