// Writes the progress tree depth first, each record's fields in declaration order.
#include "game/progress/progress_text.h"
#include "json_text_writer.h"
#include "platform/runtime/log.h"

namespace Ostrivale::Game::StorageData {

class ProgressTextWriter {
public:
    explicit ProgressTextWriter(std::string& out) : _json(out) {}

    void Write(const PlayerProgress& p) {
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
        _json.Finish();
        if (_json.ReplacedNonFiniteNumber()) platform::Log::Error("ERROR#pp4nan90dbl; a non-finite number was saved as 0");
        if (_json.ReplacedInvalidText()) platform::Log::Error("ERROR#pp4utf58txt; malformed UTF-8 text was saved with U+FFFD");
    }

private:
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

    void write(const SerializedMesh& r) {
        _json.BeginObject();
        _json.Key("m_Data");
        _json.ByteArray(r.m_Data);
        _json.EndObject();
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

    JsonTextWriter _json;
};

std::string WriteProgressText(const PlayerProgress& progress) {
    std::string text;
    ProgressTextWriter(text).Write(progress);
    return text;
}

}  // namespace Ostrivale::Game::StorageData
