/*
 * Turns each record type into a compile-time tuple of member pointers and builds the read, write
 * and mesh walks on it. A Fields overload, picked by an empty tag, is what makes a type a
 * SavedRecord; ForEachSavedField then hands its members to a callback, which the reader uses to
 * match keys and the writer to emit them. ForEachByteArray recurses through the same tuples before
 * writing, to collect the arrays to be measured. On reading, AfterRead runs once a record's fields
 * are in and repairs what the per-field negative check cannot reach.
 */
#pragma once
// Every saved field of the progress records, named once and in declaration order: the
// text writer writes the fields in this order under these names, and the reader reads
// them back by the same names, so the two can never disagree about the layout.
#include "game/progress/player_progress.h"
#include "platform/runtime/log.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Ostrivale::Game::StorageData {

// Ties a key to a member without holding a record, so one constant serves every instance. The
// reader applies negativeTag only where the member is a plain int; on a container it would have no
// effect.
template <typename Record, typename T>
struct SavedField {
    std::string_view name;
    T Record::*member;
    // Set for values that play never makes negative: a negative one read from a save
    // is logged with this tag and read as 0, so no index or count built from it fails.
    std::string_view negativeTag{};
};

// Selects a Fields overload by type alone, so no record has to be built to ask for its layout.
template <typename Record>
struct RecordTag {};

// A key renamed here is skipped as unknown in older saves, and the member keeps the value it was
// constructed with. Reordering fields changes the written text but not what the reader accepts.
struct SavedLayout {
    static constexpr std::string_view negativeLevel = "ERROR#pp4lvl81neg";
    static constexpr std::string_view negativeCount = "ERROR#pp4cnt62neg";
    static constexpr std::string_view negativeIndex = "ERROR#pp4idx27neg";
    // The key of the mesh images, nearly all of a dug island's text.
    static constexpr std::string_view meshImageKey = "m_Data";

    static constexpr auto Fields(RecordTag<PlayerProgress>) {
        using R = PlayerProgress;
        return std::tuple{field("_inventoryProgress", &R::_inventoryProgress),
                          field("_islandCurrentProgress", &R::_islandCurrentProgress),
                          field("currencyProgressCont", &R::currencyProgressCont),
                          field("_storedBoosterData", &R::_storedBoosterData)};
    }
    static constexpr auto Fields(RecordTag<InventoryProgress>) {
        using R = InventoryProgress;
        return std::tuple{field("_shovelLevel", &R::_shovelLevel, negativeLevel),
                          field("_detectorLevel", &R::_detectorLevel, negativeLevel),
                          field("_backpackLevel", &R::_backpackLevel, negativeLevel)};
    }
    static constexpr auto Fields(RecordTag<IslandCurrentProgress>) {
        return std::tuple{field("_islandProgress", &IslandCurrentProgress::_islandProgress)};
    }
    static constexpr auto Fields(RecordTag<IslandProgress>) {
        using R = IslandProgress;
        return std::tuple{field("_islandPartProgresses", &R::_islandPartProgresses),
                          field("_treasureProgress", &R::_treasureProgress),
                          field("_gemProgress", &R::_gemProgress),
                          field("_missionProgress", &R::_missionProgress),
                          field("_digGroundStoredData", &R::_digGroundStoredData),
                          field("_islandIndex", &R::_islandIndex, negativeIndex),
                          field("_groundMeshStoredData", &R::_groundMeshStoredData)};
    }
    static constexpr auto Fields(RecordTag<IslandPartProgress>) {
        using R = IslandPartProgress;
        return std::tuple{field("_stallContProgress", &R::_stallContProgress), field("_locked", &R::_locked),
                          field("_spentValue", &R::_spentValue)};
    }
    static constexpr auto Fields(RecordTag<StallContProgress>) {
        return std::tuple{field("_stallProgresses", &StallContProgress::_stallProgresses)};
    }
    static constexpr auto Fields(RecordTag<StallProgress>) {
        return std::tuple{field("_unlocked", &StallProgress::_unlocked), field("_spentValue", &StallProgress::_spentValue)};
    }
    static constexpr auto Fields(RecordTag<TreasureProgress>) {
        return std::tuple{field("_treasurePositionData", &TreasureProgress::_treasurePositionData)};
    }
    static constexpr auto Fields(RecordTag<TreasureProgress::TreasureStoredData>) {
        using R = TreasureProgress::TreasureStoredData;
        return std::tuple{field("StartPos", &R::StartPos), field("TreasureId", &R::TreasureId, negativeIndex),
                          field("AidIndex", &R::AidIndex, negativeIndex), field("TreasureType", &R::TreasureType),
                          field("DugOut", &R::DugOut)};
    }
    // Only the total can carry a tag here. The counters and the list are containers, so their
    // negative elements are handled in AfterRead.
    static constexpr auto Fields(RecordTag<GemProgress>) {
        using R = GemProgress;
        return std::tuple{field("_gemCounters", &R::_gemCounters), field("_orderedGemList", &R::_orderedGemList),
                          field("_gemTotalValue", &R::_gemTotalValue),
                          field("_totalCollectedGems", &R::_totalCollectedGems, negativeCount)};
    }
    static constexpr auto Fields(RecordTag<MissionProgress>) {
        return std::tuple{field("_missionData", &MissionProgress::_missionData)};
    }
    static constexpr auto Fields(RecordTag<DigGroundStoredData>) {
        return std::tuple{field("_dugOutPositions", &DigGroundStoredData::_dugOutPositions)};
    }
    static constexpr auto Fields(RecordTag<GroundMeshStoredData>) {
        return std::tuple{field("_dicPosToGroundMesh", &GroundMeshStoredData::_dicPosToGroundMesh)};
    }
    // The reader gives this same constant to LiftedByteArrays as the key to look for. With a
    // different spelling here the images would no longer be lifted and would go through the
    // parser.
    static constexpr auto Fields(RecordTag<SerializedMesh>) { return std::tuple{field(meshImageKey, &SerializedMesh::m_Data)}; }
    static constexpr auto Fields(RecordTag<CurrencyProgressCont>) {
        return std::tuple{field("_currencyProgress", &CurrencyProgressCont::_currencyProgress)};
    }
    static constexpr auto Fields(RecordTag<CurrencyProgress>) { return std::tuple{field("_value", &CurrencyProgress::_value)}; }
    static constexpr auto Fields(RecordTag<StoredBoosterData>) {
        return std::tuple{field("_dicBoosterTagToLaunchCounter", &StoredBoosterData::_dicBoosterTagToLaunchCounter)};
    }

    // What a record does once its fields are read.
    template <typename R>
    static void AfterRead(R&) {}
    // Chosen over the empty template because a non-template overload wins on an exact match.
    // Nested records have finished their own AfterRead by now, and a record whose read failed
    // never gets here.
    static void AfterRead(IslandProgress& r) { r.onAfterRead(); }
    // Repairs values in place and removes nothing: an _orderedGemList of 2, -1, 3 becomes 2, 0, 3,
    // so its length and order stay. The keys of _gemCounters are left as read.
    static void AfterRead(GemProgress& r) {
        for (auto& [level, count] : r._gemCounters) ClampNegative(count, "_gemCounters", negativeCount);
        for (int& level : r._orderedGemList) ClampNegative(level, "_orderedGemList", negativeLevel);
    }
    static void AfterRead(StoredBoosterData& r) {
        for (auto& [tag, count] : r._dicBoosterTagToLaunchCounter) {
            ClampNegative(count, "_dicBoosterTagToLaunchCounter", negativeCount);
        }
    }

    // Changes the caller's value through the reference: -4 is logged and becomes 0, while 0 and
    // above return at once without a log line. The read goes on either way.
    static void ClampNegative(int& value, std::string_view field, std::string_view tag) {
        if (value >= 0) return;
        platform::Log::Error("{}; field = {}, value = {}", tag, field, value);
        value = 0;
    }

private:
    // Deduces the record and value types from the member pointer. The name is kept as a view, so
    // it must be a literal or another string that lives as long as the program.
    template <typename R, typename T>
    static constexpr SavedField<R, T> field(std::string_view name, T R::*member, std::string_view negativeTag = {}) {
        // Filled by position, so this must follow the declaration order in SavedField.
        return {name, member, negativeTag};
    }
};

// True just for types with their own Fields overload. A record type without one is not caught by
// ForEachByteArray: it falls to the empty overload and its arrays go unvisited.
template <typename R>
concept SavedRecord = requires { SavedLayout::Fields(RecordTag<R>{}); };

// Calls f(record.*member, field) for every saved field of `record`, in order.
template <typename R, typename F>
    requires SavedRecord<std::remove_const_t<R>>
void ForEachSavedField(R& record, F&& f) {
    // The comma fold runs left to right, which is what fixes the field order. R is deduced const
    // for the writer and mutable for the reader, so the const is stripped before the tag is
    // formed. There is no early exit: f sees the remaining fields even after the reader has found
    // its key.
    std::apply([&](const auto&... field) { (f(record.*field.member, field), ...); },
               SavedLayout::Fields(RecordTag<std::remove_const_t<R>>{}));
}

// Every byte array (mesh image) of the tree, in the order the text holds them.
template <typename F>
void ForEachByteArray(const std::vector<uint8_t>& bytes, F&& f) {
    // Empty arrays are passed on too. The writer takes the measured lengths by position, so
    // leaving one out would give each later array its neighbour's length. The reference is to the
    // array in the tree, since the writer keeps spans of it.
    f(bytes);
}
// Ends the recursion for numbers, strings and other leaves; the more specialized or constrained
// overloads win wherever they fit.
template <typename T, typename F>
void ForEachByteArray(const T&, F&&) {}
template <typename T, typename F>
void ForEachByteArray(const std::shared_ptr<T>& p, F&& f) {
    // A null pointer adds nothing to the walk, although the writer saves a fresh record in its
    // place.
    if (p) ForEachByteArray(*p, f);
}
template <typename T, typename F>
void ForEachByteArray(const std::vector<T>& list, F&& f) {
    // A vector of uint8_t does not come here, as the first overload is more specialized; it is
    // handed over whole, not byte by byte.
    for (const T& item : list) ForEachByteArray(item, f);
}
template <typename T, typename F>
void ForEachByteArray(const std::deque<T>& list, F&& f) {
    for (const T& item : list) ForEachByteArray(item, f);
}
template <typename K, typename V, typename H, typename F>
void ForEachByteArray(const Wexmoorly::Collections::DictionarySerializable<K, V, H>& dict, F&& f) {
    // Keys are not searched. The writer puts out all keys and then the values in this same
    // iteration order, so the positions agree.
    for (const auto& [key, value] : dict) ForEachByteArray(value, f);
}
template <SavedRecord R, typename F>
void ForEachByteArray(const R& record, F&& f) {
    // The container overloads above find this one by argument-dependent lookup when they are
    // instantiated.
    ForEachSavedField(record, [&](const auto& value, const auto&) { ForEachByteArray(value, f); });
}

}  // namespace Ostrivale::Game::StorageData
