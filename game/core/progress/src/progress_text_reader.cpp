// Reads the saved text with simdjson's on-demand parser: fields are taken in the
// order they come, unknown ones skipped, and every value is checked for its kind and
// range before it reaches a record, so no text can put a record in a state that play
// could not reach (and none can crash the reader).
#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"
#include "byte_array_text.h"
#include "lifted_byte_arrays.h"
#include "saved_layout.h"

#include <simdjson.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrivale::Game::StorageData {

namespace {

namespace ondemand = simdjson::ondemand;

// The saved layout nests a dozen levels; this leaves room and still bounds the parser.
constexpr size_t kMaxNesting = 64;
// What the elements of a list may make, against the size of the text the parser reads:
// a save's records take at most a few bytes for each byte of their text (the mesh
// images, nearly all of a save, are lifted out and sized by their own bytes).
constexpr size_t kRecordBytesPerTextByte = 8;
constexpr size_t kRecordBytesFloor = size_t{1} << 20;

// Why the JSON text nests deeper than `limit` arrays and objects, or nothing. Strings
// are stepped over with their escapes; a text broken otherwise is the parser's to report.
std::optional<std::string> nestingPast(std::string_view text, size_t limit) {
    size_t depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return "arrays and objects nested deeper than " + std::to_string(limit) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

class ProgressTextReader {
public:
    ProgressTextReadResult Read(std::string_view text) {
        // Refused from its first byte, before anything is copied or indexed.
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos || text[first] != '{') return {nullptr, "the text is not a JSON object"};
        const simdjson::padded_string& padded = _lifted.emplace(text, SavedLayout::meshImageKey).Text();
        // The parser indexes the whole text before it reads a value: a text nested far
        // deeper than any save (a flood of brackets) is refused first.
        if (auto tooDeep = nestingPast(padded, kMaxNesting)) return {nullptr, std::move(*tooDeep)};
        _recordBudget = kRecordBytesPerTextByte * padded.size() + kRecordBytesFloor;
        ondemand::parser parser;
        ondemand::document doc;
        ondemand::object root;
        auto progress = std::make_unique<PlayerProgress>();
        if (!check(parser.iterate(padded).get(doc)) || !check(doc.get_object().get(root)) || !read(root, *progress)) {
            return {nullptr, error()};
        }
        const char* trailing = nullptr;
        if (doc.current_location().get(trailing) == simdjson::SUCCESS) {
            return {nullptr, "unexpected text after the progress object"};
        }
        return {std::move(progress), {}};
    }

private:
    // --- Error plumbing: the deepest failure sets the message, each level on the
    // way out puts its key in front, so the error names the place in the text.

    bool fail(std::string message) {
        _message = std::move(message);
        return false;
    }
    bool check(simdjson::error_code e) { return e == simdjson::SUCCESS || fail(simdjson::error_message(e)); }
    bool within(std::string_view key, bool ok) {
        if (!ok) _outsideIn.emplace_back(key);
        return ok;
    }
    // "a.b[2].c: message"
    std::string error() const {
        std::string place;
        for (auto it = _outsideIn.rbegin(); it != _outsideIn.rend(); ++it) {
            if (!place.empty() && !it->starts_with('[')) place += '.';
            place += *it;
        }
        return place.empty() ? _message : place + ": " + _message;
    }

    // Calls onField(key, value) for every member of an object, in text order.
    template <typename OnField>
    bool forEachField(ondemand::object object, OnField&& onField) {
        for (auto member : object) {
            ondemand::field field;
            std::string_view key;
            if (!check(std::move(member).get(field)) || !check(field.unescaped_key().get(key))) return false;
            if (!within(key, onField(key, field.value()))) return false;
        }
        return true;
    }
    template <typename OnField>
    bool forEachField(ondemand::value value, OnField&& onField) {
        ondemand::object object;
        return check(value.get_object().get(object)) && forEachField(object, std::forward<OnField>(onField));
    }
    template <typename OnElement>
    bool forEachElement(ondemand::value value, OnElement&& onElement) {
        ondemand::array array;
        if (!check(value.get_array().get(array))) return false;
        size_t index = 0;
        for (auto element : array) {
            ondemand::value item;
            if (!check(std::move(element).get(item))) return false;
            if (!within("[" + std::to_string(index) + "]", onElement(item))) return false;
            ++index;
        }
        return true;
    }

    // --- Values

    bool read(ondemand::value v, int& out) {
        int64_t value = 0;
        if (!check(v.get_int64().get(value))) return false;
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return fail("integer out of range: " + std::to_string(value));
        }
        out = static_cast<int>(value);
        return true;
    }
    bool read(ondemand::value v, bool& out) { return check(v.get_bool().get(out)); }
    bool read(ondemand::value v, double& out) { return check(v.get_double().get(out)); }
    bool read(ondemand::value v, std::string& out) {
        std::string_view text;
        if (!check(v.get_string().get(text))) return false;
        out.assign(text);
        return true;
    }
    bool read(ondemand::value v, IntCell& out) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "x") return read(value, out.x);
            if (key == "y") return read(value, out.y);
            return true;
        });
    }
    template <typename T>
    bool readList(ondemand::value v, T& out) {
        out.clear();
        return forEachElement(v, [&](ondemand::value item) {
            return charge(sizeof(typename T::value_type)) && read(item, out.emplace_back());
        });
    }
    // Every element read makes a record: "{}" of two bytes can make one of hundreds.
    bool charge(size_t recordBytes) {
        if (recordBytes > _recordBudget) return fail("more elements than a save of this size holds");
        _recordBudget -= recordBytes;
        return true;
    }
    // A lifted array was read before the parse; any other one is read from its text,
    // the parser only finding its extent.
    bool readBytes(ondemand::value v, std::vector<uint8_t>& out) {
        ondemand::array array;
        std::string_view text;
        if (!check(v.get_array().get(array)) || !check(array.raw_json().get(text))) return false;
        if (_lifted->Take(text.data(), out)) return true;
        auto error = ReadByteArrayText(text, out);
        if (!error) return true;
        if (error->element) _outsideIn.push_back("[" + std::to_string(*error->element) + "]");
        return fail(std::move(error->message));
    }

    template <typename K, typename V, typename H>
    bool read(ondemand::value v, Wexmoorly::Collections::DictionarySerializable<K, V, H>& dict) {
        dict.keys.clear();
        dict.values.clear();
        const bool ok = forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "keys") return readList(value, dict.keys);
            if (key == "values") return readList(value, dict.values);
            return true;
        });
        if (!ok) return false;
        if (auto error = dict.OnAfterDeserialize()) return fail(std::move(*error));
        return true;
    }

    template <typename T>
    bool read(ondemand::value v, std::vector<T>& out) { return readList(v, out); }
    template <typename T>
    bool read(ondemand::value v, std::deque<T>& out) { return readList(v, out); }
    bool read(ondemand::value v, std::vector<uint8_t>& out) { return readBytes(v, out); }
    // A record present in the text is read into a fresh one; absent, there is none.
    bool read(ondemand::value v, std::shared_ptr<IslandProgress>& out) {
        auto island = std::make_shared<IslandProgress>(0);
        if (!read(v, *island)) return false;
        out = std::move(island);
        return true;
    }

    // --- Records: each key that names a saved field replaces that field.

    template <SavedRecord R, typename Source>
    bool read(Source source, R& record) {
        const bool ok = forEachField(source, [&](std::string_view key, ondemand::value value) {
            bool result = true;
            ForEachSavedField(record, [&](auto& member, const auto& field) {
                if (key != field.name) return;
                result = read(value, member);
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, int>) {
                    if (result && !field.negativeTag.empty()) SavedLayout::ClampNegative(member, field.name, field.negativeTag);
                }
            });
            return result;
        });
        if (ok) SavedLayout::AfterRead(record);
        return ok;
    }

    std::optional<LiftedByteArrays> _lifted;
    size_t _recordBudget = 0;   // bytes of records the rest of the text may still make
    std::string _message;
    std::vector<std::string> _outsideIn;  // the keys around the failure, innermost first
};

}  // namespace

ProgressTextReadResult ReadProgressText(std::string_view text) { return ProgressTextReader().Read(text); }

}  // namespace Ostrivale::Game::StorageData
