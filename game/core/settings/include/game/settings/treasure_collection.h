/*
 * Pairs saved row ids with treasure templates and checks during loading that both suit the kind of
 * collection. The shared reading and checking sits in TreasureCollection::VisitFields, which asks
 * the derived class for its type id through a virtual call; the chest and artifact classes supply
 * nothing but that number and their constructors.
 */
#pragma once
// The designer lists of treasure templates: one chest collection for the game, one
// artifact collection per island. Row ids are stored in saved progress.
#include "game/settings/asset_refs.h"

#include <string>
#include <vector>

namespace Ostrivale::Game {

class TreasureSlot {
public:
    TreasureSlot() = default;
    TreasureSlot(int treasureId, TreasureTemplateRef treasureTemplate)
        : _treasureId(treasureId), _treasureTemplate(std::move(treasureTemplate)) {}

    int TreasureId() const { return _treasureId; }
    const TreasureTemplateRef& TreasureTemplate() const { return _treasureTemplate; }

    template <typename V>
    void VisitFields(V& v) {
        v("_treasureId", _treasureId);
        v("_treasureTemplate", _treasureTemplate);
    }

private:
    // The default 0 can never pass as a row id, because the lowest expected one is 1000.
    int _treasureId = 0;
    TreasureTemplateRef _treasureTemplate;
};

class TreasureCollection {
public:
    virtual ~TreasureCollection() = default;
    virtual int TreasureTypeId() const = 0;

    // A copy: callers may reorder or extend it.
    std::vector<TreasureSlot> TreasureSlots() const { return _treasureSlots; }

    template <typename V>
    void VisitFields(V& v) {
        v("_treasureSlots", _treasureSlots);
        // The authoring tool numbers rows i + 1000 x type id, and saved progress relies on it.
        for (std::size_t i = 0; i < _treasureSlots.size(); ++i) {
            const std::string key = "_treasureSlots[" + std::to_string(i) + "]";
            // Artifacts have type 1 and chests type 2, so row 3 must be 1003 or 2003. The ids
            // follow position, which means that inserting or removing a row in the middle changes
            // the expected id of every later row; new rows belong at the end.
            const int expected = static_cast<int>(i) + 1000 * TreasureTypeId();
            v.Require(_treasureSlots[i].TreasureId() == expected, key + "._treasureId",
                      "row " + std::to_string(i) + " must have id " + std::to_string(expected));
            const TreasureTemplateRef& t = _treasureSlots[i].TreasureTemplate();
            // An empty name passes here because FieldReader has already reported it, and a second
            // complaint about its type would only mislead.
            v.Require(t.Name.empty() || static_cast<int>(t.Type) == TreasureTypeId(), key + "._treasureTemplate",
                      "'" + t.Name + "' is not a " + (TreasureTypeId() == 2 ? "chest" : "artifact") + " template");
        }
    }

protected:
    TreasureCollection() = default;
    explicit TreasureCollection(std::vector<TreasureSlot> slots) : _treasureSlots(std::move(slots)) {}

private:
    std::vector<TreasureSlot> _treasureSlots;
};

class ChestCollection final : public TreasureCollection {
public:
    ChestCollection() = default;
    explicit ChestCollection(std::vector<TreasureSlot> slots) : TreasureCollection(std::move(slots)) {}
    int TreasureTypeId() const override { return static_cast<int>(TreasureType::Chest); }
};

class ArtifactCollectionForIsland final : public TreasureCollection {
public:
    ArtifactCollectionForIsland() = default;
    explicit ArtifactCollectionForIsland(std::vector<TreasureSlot> slots) : TreasureCollection(std::move(slots)) {}
    int TreasureTypeId() const override { return static_cast<int>(TreasureType::Artifact); }
};

}  // namespace Ostrivale::Game
