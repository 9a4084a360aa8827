#pragma once
// The island's layout as read from its mock-up: mark lists in the reading order (column
// by column), plus the per-part data and the missions. Read-only for every reader.
#include "game/island/cell.h"
#include "game/island/mission_collection.h"
#include "game/island/mockup_aid_data.h"
#include "game/island/mockup_tiles.h"

#include <memory>
#include <vector>

struct IslandData {
    struct Mark {
        Ostrivale::Game::Cell Position{0, 0};
    };
    struct GroundMark : Mark {
        int Level = 1;
    };
    struct TreasureZoneMark : Mark {};
    struct DecorMark : Mark {
        DecorMarkTag Tag = DecorMarkTag::Unknown;
    };
    struct OthersMark : Mark {
        MarkOtherTag Tag = MarkOtherTag::Unknow;
    };
    struct AidMark : Mark {
        int AidIndex = 0;
    };
    struct StallMark : Mark {
        int StallIndex = 0;
    };
    struct GemZoneMark : Mark {};

    std::vector<GroundMark> GroundMarks;
    std::vector<TreasureZoneMark> TreasureZoneMarks;
    std::vector<DecorMark> DecorMarks;
    std::vector<OthersMark> OthersMarks;
    std::vector<AidMark> AidMarks;
    std::vector<StallMark> StallMarks;
    std::vector<GemZoneMark> GemZoneMarks;
    // Shared with the mock-up's component: one list object for every read.
    std::shared_ptr<const Ostrivale::Game::MockupAidDataCollection::AidDataList> AidDataCollection;
    std::shared_ptr<const Ostrivale::Game::MissionCollection> MissionCollection;
};
