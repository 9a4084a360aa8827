/*
 * Holds the rows as a tree: the collection owns a shared list of parts, and a part holds its
 * chest, artifact and stall rows. A field visitor enters through the collection's VisitFields, and
 * the nested types name their own keys and ranges in the same way. Outside code gets the list
 * through a pointer to const, so it can read the rows but not change them. The island validator
 * expects AidIndex and StallIndex to equal the entry's place in its list.
 */
#pragma once
// What each island part holds besides its painted cells: its stalls, and how many chests
// and artifacts of which level are buried in it.
#include "game/settings/field_checks.h"
#include "game/settings/game_enums.h"

#include <memory>
#include <vector>

namespace Ostrivale::Game {

struct MockupStallData {
    int StallIndex = 0;
    Ostrivale::Game::StallType StallType = Ostrivale::Game::StallType::Unknown;
    bool UnlockOnStart = false;

    template <typename V>
    void VisitFields(V& v) {
        v("StallIndex", StallIndex);
        v("StallType", StallType);
        v("UnlockOnStart", UnlockOnStart);
    }
};

// How many treasures of one level a part buries.
struct MockupTreasureRow {
    int Level = 0;
    int Amount = 0;

    template <typename V>
    void VisitFields(V& v) {
        v("Level", Level, Data::Range<int>{0, 100});
        // Zero is allowed: such a row buries nothing, and the validator then asks for no template
        // of its level.
        v("Amount", Amount, Data::Range<int>{0, 1000});
    }
};

struct MockupChestData : MockupTreasureRow {};
struct MockupArtifactData : MockupTreasureRow {};

class MockupAidDataCollection {
public:
    class AidData {
    public:
        AidData() = default;
        AidData(std::vector<MockupChestData> chests, std::vector<MockupArtifactData> artifacts,
                std::vector<MockupStallData> stalls, int aidIndex)
            : _mockupChestDataCollection(std::move(chests)), _mockupArtifactDataCollection(std::move(artifacts)),
              _stallDataCollection(std::move(stalls)), AidIndex(aidIndex) {}

        const std::vector<MockupChestData>& MockupChestDataCollection() const { return _mockupChestDataCollection; }
        const std::vector<MockupArtifactData>& MockupArtifactDataCollection() const { return _mockupArtifactDataCollection; }
        const std::vector<MockupStallData>& StallDataCollection() const { return _stallDataCollection; }

        template <typename V>
        void VisitFields(V& v) {
            v("_mockupChestDataCollection", _mockupChestDataCollection);
            v("_mockupArtifactDataCollection", _mockupArtifactDataCollection);
            v("_stallDataCollection", _stallDataCollection);
            v("AidIndex", AidIndex);
        }

    private:
        std::vector<MockupChestData> _mockupChestDataCollection;
        std::vector<MockupArtifactData> _mockupArtifactDataCollection;
        std::vector<MockupStallData> _stallDataCollection;

    public:
        // Stays -1 until the constructor or a visitor sets it; -1 matches no place in the list, so
        // an unset index fails validation.
        int AidIndex = -1;
    };

    using AidDataList = std::vector<AidData>;

    // Both constructors allocate a list, so VisitFields can dereference the pointer even when
    // there are no parts.
    MockupAidDataCollection() : _islandPartDataCollection(std::make_shared<AidDataList>()) {}
    explicit MockupAidDataCollection(AidDataList parts)
        : _islandPartDataCollection(std::make_shared<AidDataList>(std::move(parts))) {}

    // The stored list itself: every island data read from this mock-up shares it.
    const std::shared_ptr<const AidDataList> IslandPartDataCollection() const { return _islandPartDataCollection; }

    template <typename V>
    void VisitFields(V& v) {
        v("_islandPartDataCollection", *_islandPartDataCollection);
    }

private:
    // Copying the collection copies this pointer and not the rows, so a visitor that writes
    // through one copy changes them all.
    std::shared_ptr<AidDataList> _islandPartDataCollection;
};

}  // namespace Ostrivale::Game
