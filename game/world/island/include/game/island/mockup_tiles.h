#pragma once
// The tiles a designer paints on the island mock-up maps. Each mock-up tile class adds
// at most one designer-set field to the plain tile-map tile.
#include "game/settings/enum_info.h"

#include <string>

enum class MarkOtherTag {
    Unknow = 0,
    HeroStartPosition = 1,
    StartMapPoint = 2,
    GoToNextIslandPoint = 3,
    BridgeFromUp = 50,
    BridgeFromDown = 51,
    BridgeFromRight = 52,
    BridgeFromLeft = 53,
    Stone = 80,
    GemZone = 100,
};

enum class DecorMarkTag { Unknown = 0, TreeSimple = 10 };

OV_DATA_ENUM(MarkOtherTag, MarkOtherTag::Unknow, MarkOtherTag::HeroStartPosition, MarkOtherTag::StartMapPoint,
             MarkOtherTag::GoToNextIslandPoint, MarkOtherTag::BridgeFromUp, MarkOtherTag::BridgeFromDown,
             MarkOtherTag::BridgeFromRight, MarkOtherTag::BridgeFromLeft, MarkOtherTag::Stone, MarkOtherTag::GemZone);
OV_DATA_ENUM(DecorMarkTag, DecorMarkTag::Unknown, DecorMarkTag::TreeSimple);

inline bool IsBridgeTag(MarkOtherTag tag) {
    const int v = static_cast<int>(tag);
    return v >= static_cast<int>(MarkOtherTag::BridgeFromUp) && v <= static_cast<int>(MarkOtherTag::BridgeFromLeft);
}

namespace Ostrivale::Game {

// A tile-map tile as the tile map holds it. Tiles that are not mock-up tiles (a stray
// tile from another tileset) are of this type only.
class Tile {
public:
    explicit Tile(std::string className = {}) : _className(std::move(className)) {}
    virtual ~Tile() = default;
    const std::string& ClassName() const { return _className; }

private:
    std::string _className;
};

}  // namespace Ostrivale::Game

class TMBase : public Ostrivale::Game::Tile {
public:
    using Tile::Tile;
};

class TMGround final : public TMBase {
public:
    explicit TMGround(int level = 1) : TMBase("TMGround"), _level(level) {}
    int Level() const { return _level; }

private:
    int _level;
};

class TMTreasureZone final : public TMBase {
public:
    TMTreasureZone() : TMBase("TMTreasureZone") {}
};

class TMDecor final : public TMBase {
public:
    explicit TMDecor(DecorMarkTag tag = DecorMarkTag::Unknown) : TMBase("TMDecor"), _tag(tag) {}
    DecorMarkTag Tag() const { return _tag; }

private:
    DecorMarkTag _tag;
};

class TMOthers final : public TMBase {
public:
    explicit TMOthers(MarkOtherTag tag = MarkOtherTag::Unknow) : TMBase("TMOthers"), _tag(tag) {}
    MarkOtherTag Tag() const { return _tag; }

private:
    MarkOtherTag _tag;
};

class TMIslandPart final : public TMBase {
public:
    explicit TMIslandPart(int islandPartIndex = 0) : TMBase("TMIslandPart"), islandPartIndex(islandPartIndex) {}
    int IslandPartIndex() const { return islandPartIndex; }

private:
    int islandPartIndex;
};

namespace Ostrivale::Game {

class TMStall final : public TMBase {
public:
    explicit TMStall(int stallIndex = 0) : TMBase("TMStall"), _stallIndex(stallIndex) {}
    int StallIndex() const { return _stallIndex; }

private:
    int _stallIndex;
};

}  // namespace Ostrivale::Game
