// Writes the progress tree depth first, each record's fields in the order and under the
// names of SavedLayout.
#include "game/progress/progress_text.h"
#include "json_text_writer.h"
#include "parallel_runs.h"
#include "platform/runtime/log.h"
#include "saved_layout.h"

#include <span>
#include <vector>

namespace Ostrivale::Game::StorageData {
namespace {

// Mesh images are nearly all of a dug island's text. Their text lengths are measured
// first (in parallel), the text is laid out with room for each, and the images are
// written into their places in parallel at the end.
class ProgressTextWriter {
public:
    explicit ProgressTextWriter(const PlayerProgress& progress)
        : _json(measureByteArrays(progress)) {}

    ProgressText Write(const PlayerProgress& progress) {
        write(progress);
        fillDeferredArrays();
        if (_json.ReplacedNonFiniteNumber()) platform::Log::Error("ERROR#pp4nan90dbl; a non-finite number was saved as 0");
        if (_json.ReplacedInvalidText()) platform::Log::Error("ERROR#pp4utf58txt; malformed UTF-8 text was saved with U+FFFD");
        return _json.Take();
    }

private:
    struct DeferredArray {
        size_t offset;
        std::span<const uint8_t> bytes;
    };

    // Returns the room the whole text takes at most.
    size_t measureByteArrays(const PlayerProgress& progress) {
        constexpr size_t restOfTheTree = 64 * 1024;
        constexpr size_t perArray = 64;
        std::vector<std::span<const uint8_t>> arrays;
        ForEachByteArray(progress, [&](const std::vector<uint8_t>& bytes) { arrays.emplace_back(bytes); });
        _arrayTextLengths.resize(arrays.size());
        RunInParallel(arrays.size(), [&](size_t i) { return arrays[i].size(); }, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) _arrayTextLengths[i] = JsonTextWriter::ByteArrayTextLength(arrays[i]);
        });
        size_t bound = restOfTheTree;
        for (const size_t length : _arrayTextLengths) bound += perArray + length;
        return bound;
    }

    void fillDeferredArrays() {
        char* const text = _json.Data();
        RunInParallel(_deferred.size(), [this](size_t i) { return _deferred[i].bytes.size(); },
                   [this, text](size_t begin, size_t end) {
                       for (size_t i = begin; i < end; ++i) {
                           JsonTextWriter::WriteByteArrayText(text + _deferred[i].offset, _deferred[i].bytes);
                       }
                   });
    }

    void write(int value) { _json.Int(value); }
    void write(bool value) { _json.Bool(value); }
    void write(double value) { _json.Double(value); }
    void write(const std::string& value) { _json.String(value); }
    void write(const IntCell& cell) {
        _json.BeginObject();
        _json.Key("x");
        _json.Int(cell.x);
        _json.Key("y");
        _json.Int(cell.y);
        _json.EndObject();
    }
    void write(const std::vector<uint8_t>& bytes) {
        // An array the measuring walk did not see (none in play) is measured here.
        const size_t length = _nextArray < _arrayTextLengths.size() ? _arrayTextLengths[_nextArray++]
                                                                     : JsonTextWriter::ByteArrayTextLength(bytes);
        _deferred.push_back({_json.DeferByteArray(length), bytes});
    }
    template <typename List>
    void writeList(const List& list) {
        _json.BeginArray();
        for (const auto& item : list) write(item);
        _json.EndArray();
    }
    template <typename T>
    void write(const std::vector<T>& list) { writeList(list); }
    template <typename T>
    void write(const std::deque<T>& list) { writeList(list); }
    // The keys/values form, walked straight from the entries: the same text the
    // transfer lists would give, without copying every value first.
    template <typename K, typename V, typename H>
    void write(const Wexmoorly::Collections::DictionarySerializable<K, V, H>& dict) {
        _json.BeginObject();
        _json.Key("keys");
        _json.BeginArray();
        for (const auto& [key, value] : dict) write(key);
        _json.EndArray();
        _json.Key("values");
        _json.BeginArray();
        for (const auto& [key, value] : dict) write(value);
        _json.EndArray();
        _json.EndObject();
    }
    void write(const std::shared_ptr<IslandProgress>& island) {
        // Not created yet: saved as the record the lazy getter would create.
        if (island) {
            write(*island);
        } else {
            write(IslandProgress(0));
        }
    }
    template <SavedRecord R>
    void write(const R& record) {
        _json.BeginObject();
        ForEachSavedField(record, [this](const auto& value, const auto& field) {
            _json.Key(field.name);
            write(value);
        });
        _json.EndObject();
    }

    std::vector<size_t> _arrayTextLengths;
    size_t _nextArray = 0;
    JsonTextWriter _json;
    std::vector<DeferredArray> _deferred;
};

}  // namespace

ProgressText WriteProgressText(const PlayerProgress& progress) { return ProgressTextWriter(progress).Write(progress); }

}  // namespace Ostrivale::Game::StorageData
