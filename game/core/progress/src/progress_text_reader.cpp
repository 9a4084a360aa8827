// Reads the saved text with simdjson's on-demand parser: fields are taken in the
// order they come, unknown ones skipped, and every value is checked for its kind and
// range before it reaches a record, so no text can put a record in a state that play
// could not reach (and none can crash the reader).
#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"

#include <simdjson.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Ostrivale::Game::StorageData {

namespace ondemand = simdjson::ondemand;

class ProgressTextReader {
public:
    ProgressTextReadResult Read(std::string_view text) {
        const simdjson::padded_string padded(text);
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
        return forEachElement(v, [&](ondemand::value item) { return read(item, out.emplace_back()); });
    }
    bool readBytes(ondemand::value v, std::vector<uint8_t>& out) {
        out.clear();
        ondemand::array array;
        if (!check(v.get_array().get(array))) return false;
        for (auto element : array) {
            uint64_t value = 0;
            if (!check(element.get_uint64().get(value))) return false;
            if (value > 255) return fail("byte value out of range: " + std::to_string(value));
            out.push_back(static_cast<uint8_t>(value));
        }
        return true;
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

    // A value that play never makes negative: clamped to 0 so no index or count
    // built from it can go wrong.
    bool readNonNegative(ondemand::value v, int& out, std::string_view field, std::string_view tag) {
        if (!read(v, out)) return false;
        clampNegative(out, field, tag);
        return true;
    }
    static void clampNegative(int& value, std::string_view field, std::string_view tag) {
        if (value >= 0) return;
        platform::Log::Error("{}; field = {}, value = {}", tag, field, value);
        value = 0;
    }
    static constexpr std::string_view negativeLevel = "ERROR#pp4lvl81neg";
    static constexpr std::string_view negativeCount = "ERROR#pp4cnt62neg";
    static constexpr std::string_view negativeIndex = "ERROR#pp4idx27neg";

    // --- Records

    bool read(ondemand::object o, PlayerProgress& r) {
        return forEachField(o, [&](std::string_view key, ondemand::value value) {
            if (key == "_inventoryProgress") return read(value, r._inventoryProgress);
            if (key == "_islandCurrentProgress") return read(value, r._islandCurrentProgress);
            if (key == "currencyProgressCont") return read(value, r.currencyProgressCont);
            if (key == "_storedBoosterData") return read(value, r._storedBoosterData);
            return true;
        });
    }

    bool read(ondemand::value v, InventoryProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_shovelLevel") return readNonNegative(value, r._shovelLevel, key, negativeLevel);
            if (key == "_detectorLevel") return readNonNegative(value, r._detectorLevel, key, negativeLevel);
            if (key == "_backpackLevel") return readNonNegative(value, r._backpackLevel, key, negativeLevel);
            return true;
        });
    }

    bool read(ondemand::value v, IslandCurrentProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key != "_islandProgress") return true;
            auto island = std::make_shared<IslandProgress>(0);
            if (!read(value, *island)) return false;
            r._islandProgress = std::move(island);
            return true;
        });
    }

    bool read(ondemand::value v, IslandProgress& r) {
        const bool ok = forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_islandPartProgresses") return read(value, r._islandPartProgresses);
            if (key == "_treasureProgress") return read(value, r._treasureProgress);
            if (key == "_gemProgress") return read(value, r._gemProgress);
            if (key == "_missionProgress") return read(value, r._missionProgress);
            if (key == "_digGroundStoredData") return read(value, r._digGroundStoredData);
            if (key == "_islandIndex") return readNonNegative(value, r._islandIndex, key, negativeIndex);
            if (key == "_groundMeshStoredData") return read(value, r._groundMeshStoredData);
            return true;
        });
        if (ok) r.onAfterRead();
        return ok;
    }

    bool read(ondemand::value v, IslandPartProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_stallContProgress") return read(value, r._stallContProgress);
            if (key == "_locked") return read(value, r._locked);
            if (key == "_spentValue") return read(value, r._spentValue);
            return true;
        });
    }

    bool read(ondemand::value v, StallContProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_stallProgresses") return read(value, r._stallProgresses);
            return true;
        });
    }

    bool read(ondemand::value v, StallProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_unlocked") return read(value, r._unlocked);
            if (key == "_spentValue") return read(value, r._spentValue);
            return true;
        });
    }

    bool read(ondemand::value v, TreasureProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_treasurePositionData") return readList(value, r._treasurePositionData);
            return true;
        });
    }

    bool read(ondemand::value v, TreasureProgress::TreasureStoredData& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "StartPos") return read(value, r.StartPos);
            if (key == "TreasureId") return readNonNegative(value, r.TreasureId, key, negativeIndex);
            if (key == "AidIndex") return readNonNegative(value, r.AidIndex, key, negativeIndex);
            if (key == "TreasureType") return read(value, r.TreasureType);
            if (key == "DugOut") return read(value, r.DugOut);
            return true;
        });
    }

    bool read(ondemand::value v, GemProgress& r) {
        const bool ok = forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_gemCounters") return read(value, r._gemCounters);
            if (key == "_orderedGemList") return readList(value, r._orderedGemList);
            if (key == "_gemTotalValue") return read(value, r._gemTotalValue);
            if (key == "_totalCollectedGems") return readNonNegative(value, r._totalCollectedGems, key, negativeCount);
            return true;
        });
        if (!ok) return false;
        for (auto& [level, count] : r._gemCounters) clampNegative(count, "_gemCounters", negativeCount);
        for (int& level : r._orderedGemList) clampNegative(level, "_orderedGemList", negativeLevel);
        return true;
    }

    bool read(ondemand::value v, MissionProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_missionData") return read(value, r._missionData);
            return true;
        });
    }

    bool read(ondemand::value v, DigGroundStoredData& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_dugOutPositions") return readList(value, r._dugOutPositions);
            return true;
        });
    }

    bool read(ondemand::value v, GroundMeshStoredData& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_dicPosToGroundMesh") return read(value, r._dicPosToGroundMesh);
            return true;
        });
    }

    bool read(ondemand::value v, SerializedMesh& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "m_Data") return readBytes(value, r.m_Data);
            return true;
        });
    }

    bool read(ondemand::value v, CurrencyProgressCont& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_currencyProgress") return read(value, r._currencyProgress);
            return true;
        });
    }

    bool read(ondemand::value v, CurrencyProgress& r) {
        return forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_value") return read(value, r._value);
            return true;
        });
    }

    bool read(ondemand::value v, StoredBoosterData& r) {
        const bool ok = forEachField(v, [&](std::string_view key, ondemand::value value) {
            if (key == "_dicBoosterTagToLaunchCounter") return read(value, r._dicBoosterTagToLaunchCounter);
            return true;
        });
        if (!ok) return false;
        for (auto& [tag, count] : r._dicBoosterTagToLaunchCounter) clampNegative(count, "_dicBoosterTagToLaunchCounter", negativeCount);
        return true;
    }

    std::string _message;
    std::vector<std::string> _outsideIn;  // the keys around the failure, innermost first
};

ProgressTextReadResult ReadProgressText(std::string_view text) { return ProgressTextReader().Read(text); }

}  // namespace Ostrivale::Game::StorageData
