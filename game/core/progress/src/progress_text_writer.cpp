// Writes the progress tree depth first, each record's fields in declaration order.
#include "game/progress/progress_text.h"
#include "json_text_writer.h"
#include "platform/runtime/log.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

namespace Ostrivale::Game::StorageData {

class ProgressTextWriter {
public:
    explicit ProgressTextWriter(const PlayerProgress& p) : _json(sizeBound(p)) {}

    ProgressText Write(const PlayerProgress& p) {
        measureMeshes(p);
        _json.BeginObject();
        _json.Key("_inventoryProgress");
        write(p._inventoryProgress);
        _json.Key("_islandCurrentProgress");
        write(p._islandCurrentProgress);
        _json.Key("currencyProgressCont");
        write(p.currencyProgressCont);
        _json.Key("_storedBoosterData");
        write(p._storedBoosterData);
        _json.EndObject();
        fillDeferredArrays();
        if (_json.ReplacedNonFiniteNumber()) platform::Log::Error("ERROR#pp4nan90dbl; a non-finite number was saved as 0");
        if (_json.ReplacedInvalidText()) platform::Log::Error("ERROR#pp4utf58txt; malformed UTF-8 text was saved with U+FFFD");
        return _json.Take();
    }

private:
    // Nearly all of a dug island's text is its mesh images; everything else is small.
    static size_t sizeBound(const PlayerProgress& p) {
        constexpr size_t restOfTheTree = 64 * 1024;
        constexpr size_t meshEntry = 64;
        size_t bound = restOfTheTree;
        if (const auto& island = p._islandCurrentProgress._islandProgress) {
            for (const auto& [cell, mesh] : island->_groundMeshStoredData._dicPosToGroundMesh) {
                bound += meshEntry + mesh.m_Data.size() * 4;
            }
        }
        return bound;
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
    template <typename T>
    void writeList(const T& list) {
        _json.BeginArray();
        for (const auto& item : list) write(item);
        _json.EndArray();
    }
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

    void write(const InventoryProgress& r) {
        _json.BeginObject();
        _json.Key("_shovelLevel");
        write(r._shovelLevel);
        _json.Key("_detectorLevel");
        write(r._detectorLevel);
        _json.Key("_backpackLevel");
        write(r._backpackLevel);
        _json.EndObject();
    }

    void write(const IslandCurrentProgress& r) {
        _json.BeginObject();
        _json.Key("_islandProgress");
        if (r._islandProgress) {
            write(*r._islandProgress);
        } else {
            // Not yet created: saved as the record the lazy getter would create.
            write(IslandProgress(0));
        }
        _json.EndObject();
    }

    void write(const IslandProgress& r) {
        _json.BeginObject();
        _json.Key("_islandPartProgresses");
        write(r._islandPartProgresses);
        _json.Key("_treasureProgress");
        write(r._treasureProgress);
        _json.Key("_gemProgress");
        write(r._gemProgress);
        _json.Key("_missionProgress");
        write(r._missionProgress);
        _json.Key("_digGroundStoredData");
        write(r._digGroundStoredData);
        _json.Key("_islandIndex");
        write(r._islandIndex);
        _json.Key("_groundMeshStoredData");
        write(r._groundMeshStoredData);
        _json.EndObject();
    }

    void write(const IslandPartProgress& r) {
        _json.BeginObject();
        _json.Key("_stallContProgress");
        write(r._stallContProgress);
        _json.Key("_locked");
        write(r._locked);
        _json.Key("_spentValue");
        write(r._spentValue);
        _json.EndObject();
    }

    void write(const StallContProgress& r) {
        _json.BeginObject();
        _json.Key("_stallProgresses");
        write(r._stallProgresses);
        _json.EndObject();
    }

    void write(const StallProgress& r) {
        _json.BeginObject();
        _json.Key("_unlocked");
        write(r._unlocked);
        _json.Key("_spentValue");
        write(r._spentValue);
        _json.EndObject();
    }

    void write(const TreasureProgress& r) {
        _json.BeginObject();
        _json.Key("_treasurePositionData");
        writeList(r._treasurePositionData);
        _json.EndObject();
    }

    void write(const TreasureProgress::TreasureStoredData& r) {
        _json.BeginObject();
        _json.Key("StartPos");
        write(r.StartPos);
        _json.Key("TreasureId");
        write(r.TreasureId);
        _json.Key("AidIndex");
        write(r.AidIndex);
        _json.Key("TreasureType");
        write(r.TreasureType);
        _json.Key("DugOut");
        write(r.DugOut);
        _json.EndObject();
    }

    void write(const GemProgress& r) {
        _json.BeginObject();
        _json.Key("_gemCounters");
        write(r._gemCounters);
        _json.Key("_orderedGemList");
        writeList(r._orderedGemList);
        _json.Key("_gemTotalValue");
        write(r._gemTotalValue);
        _json.Key("_totalCollectedGems");
        write(r._totalCollectedGems);
        _json.EndObject();
    }

    void write(const MissionProgress& r) {
        _json.BeginObject();
        _json.Key("_missionData");
        write(r._missionData);
        _json.EndObject();
    }

    void write(const DigGroundStoredData& r) {
        _json.BeginObject();
        _json.Key("_dugOutPositions");
        writeList(r._dugOutPositions);
        _json.EndObject();
    }

    void write(const GroundMeshStoredData& r) {
        _json.BeginObject();
        _json.Key("_dicPosToGroundMesh");
        write(r._dicPosToGroundMesh);
        _json.EndObject();
    }

    // Mesh images are nearly all of a dug island's text: their place is laid out now
    // and filled in parallel at the end.
    void write(const SerializedMesh& r) {
        _json.BeginObject();
        _json.Key("m_Data");
        // Meshes held outside the island (none in play) are measured here.
        const size_t length = _nextMesh < _meshTextLengths.size() ? _meshTextLengths[_nextMesh++]
                                                                   : JsonTextWriter::ByteArrayTextLength(r.m_Data);
        _deferred.push_back({_json.DeferByteArray(length), r.m_Data});
        _json.EndObject();
    }

    void fillDeferredArrays() {
        char* const text = _json.Data();
        inParallel(_deferred.size(), [this](size_t i) { return _deferred[i].bytes.size(); },
                   [this, text](size_t begin, size_t end) {
                       for (size_t i = begin; i < end; ++i) {
                           JsonTextWriter::WriteByteArrayText(text + _deferred[i].offset, _deferred[i].bytes);
                       }
                   });
    }

    // The text length of every mesh image of the island, in the order they are written.
    void measureMeshes(const PlayerProgress& p) {
        const auto& island = p._islandCurrentProgress._islandProgress;
        if (!island) return;
        std::vector<std::span<const uint8_t>> images;
        for (const auto& [cell, mesh] : island->_groundMeshStoredData._dicPosToGroundMesh) images.emplace_back(mesh.m_Data);
        _meshTextLengths.resize(images.size());
        inParallel(images.size(), [&](size_t i) { return images[i].size(); }, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) _meshTextLengths[i] = JsonTextWriter::ByteArrayTextLength(images[i]);
        });
    }

    // Runs work(begin, end) over contiguous runs of [0, count) of about equal weight,
    // one run per thread, the calling thread taking the last; returns when all are done.
    template <typename WeightOf, typename Work>
    static void inParallel(size_t count, WeightOf weightOf, Work work) {
        constexpr size_t weightPerThread = size_t{1} << 20;
        size_t total = 0;
        for (size_t i = 0; i < count; ++i) total += weightOf(i);
        const size_t threads = std::clamp<size_t>(total / weightPerThread, 1, std::max(1u, std::thread::hardware_concurrency()));
        std::vector<std::jthread> workers;
        size_t begin = 0;
        size_t done = 0;
        for (size_t t = 1; t < threads; ++t) {
            const size_t target = total * t / threads;
            size_t end = begin;
            while (end < count && done < target) done += weightOf(end++);
            try {
                workers.emplace_back(work, begin, end);
            } catch (const std::system_error&) {
                work(begin, end);  // no thread to be had: the work is done all the same
            }
            begin = end;
        }
        work(begin, count);
    }

    void write(const CurrencyProgressCont& r) {
        _json.BeginObject();
        _json.Key("_currencyProgress");
        write(r._currencyProgress);
        _json.EndObject();
    }

    void write(const CurrencyProgress& r) {
        _json.BeginObject();
        _json.Key("_value");
        write(r._value);
        _json.EndObject();
    }

    void write(const StoredBoosterData& r) {
        _json.BeginObject();
        _json.Key("_dicBoosterTagToLaunchCounter");
        write(r._dicBoosterTagToLaunchCounter);
        _json.EndObject();
    }

    struct DeferredArray {
        size_t offset;
        std::span<const uint8_t> bytes;
    };

    JsonTextWriter _json;
    std::vector<DeferredArray> _deferred;
    std::vector<size_t> _meshTextLengths;
    size_t _nextMesh = 0;
};

ProgressText WriteProgressText(const PlayerProgress& progress) { return ProgressTextWriter(progress).Write(progress); }

}  // namespace Ostrivale::Game::StorageData
