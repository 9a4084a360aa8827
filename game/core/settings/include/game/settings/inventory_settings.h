/*
 * Holds the shovel and detector models that designers write as JSON, and answers lookups by model
 * index. VisitFields passes keys, members and allowed ranges to a visitor such as FieldReader,
 * walking from a collection to its rows, then to a shovel's config and its animation data. Require
 * checks between fields come after the reads because they compare the values just filled in. Each
 * collection keeps its super model beside the list, so Count and LastIndex leave it out.
 */
#pragma once
// The tool model tables: one row per shovel or detector model, one model per step of
// levels, plus the super model the boosters hand out.
#include "game/settings/asset_refs.h"
#include "game/settings/field_checks.h"

#include <string>
#include <vector>

namespace Ostrivale::Game::Inventory {

class DigAnimData {
public:
    float Lenght() const { return _lenght; }
    float DigTimePos() const { return _digTimePos; }
    float ThrowTimePos() const { return _throwTimePos; }
    int AnimMode() const { return _animMode; }

    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        // The string is the key looked for in the JSON, so it keeps this spelling even if the
        // member is renamed.
        v("_lenght", _lenght, Range<float>{0.01f, 100.0f});
        v("_digTimePos", _digTimePos, Range<float>{0.0f, 100.0f});
        v("_throwTimePos", _throwTimePos, Range<float>{0.0f, 100.0f});
        v("_animMode", _animMode, Range<int>{0, 100});
        // The range alone would let a mark of 50 through on a clip of length 1, so each mark is
        // also held against _lenght. The defaults pass with 0.1 and 0.8 against 1.0. The two marks
        // are not compared with each other.
        v.Require(_digTimePos <= _lenght, "_digTimePos", "must lie within the clip (_lenght)");
        v.Require(_throwTimePos <= _lenght, "_throwTimePos", "must lie within the clip (_lenght)");
    }

private:
    float _lenght = 1.0f;
    float _digTimePos = 0.1f;
    float _throwTimePos = 0.8f;
    int _animMode = 0;
};

class ShovelConfig {
public:
    ShovelConfig() = default;
    // Sets the three pairs only; the dig iteration times stay at 0.6 and 0.3, the particle tag at
    // Unknown, and the animation data at its own defaults.
    ShovelConfig(float radiusMin, float radiusMax, float strengthMin, float strengthMax, float fallOffMin, float fallOffMax)
        : _radiusMin(radiusMin), _radiusMax(radiusMax), _strengthMin(strengthMin), _strengthMax(strengthMax),
          _fallOffMin(fallOffMin), _fallOffMax(fallOffMax) {}

    float RadiusMin() const { return _radiusMin; }
    float RadiusMax() const { return _radiusMax; }
    float StrengthMin() const { return _strengthMin; }
    float StrengthMax() const { return _strengthMax; }
    float FallOffMin() const { return _fallOffMin; }
    float FallOffMax() const { return _fallOffMax; }
    float DigIterationTimeMin() const { return _digIterationTimeMin; }
    float DigIterationTimeMax() const { return _digIterationTimeMax; }
    // Inside the class the name DigAnimData means this accessor, so the type needs its Inventory::
    // prefix; the particle tag below is spelled in full for the same reason.
    const Inventory::DigAnimData& DigAnimData() const { return _digAnimData; }
    Ostrivale::Game::GroundParticlesPosTag GroundParticlesPosTag() const { return _groundParticlesPosTag; }

    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        v("_radiusMin", _radiusMin, Range<float>{0.01f, 10.0f});
        v("_radiusMax", _radiusMax, Range<float>{0.01f, 10.0f});
        v("_strengthMin", _strengthMin, Range<float>{0.0f, 1000.0f});
        v("_strengthMax", _strengthMax, Range<float>{0.0f, 1000.0f});
        v("_fallOffMin", _fallOffMin, Range<float>{0.0f, 100.0f});
        v("_fallOffMax", _fallOffMax, Range<float>{0.0f, 100.0f});
        // Unlike radius and strength, the time pair has no order check: the defaults run downwards
        // from 0.6 to 0.3, which such a check would reject.
        v("_digIterationTimeMin", _digIterationTimeMin, Range<float>{0.01f, 100.0f});
        v("_digIterationTimeMax", _digIterationTimeMax, Range<float>{0.01f, 100.0f});
        v("_digAnimData", _digAnimData);
        v("_groundParticlesPosTag", _groundParticlesPosTag);
        v.Require(_radiusMax >= _radiusMin, "_radiusMax", "must not be below _radiusMin");
        v.Require(_strengthMax >= _strengthMin, "_strengthMax", "must not be below _strengthMin");
    }

private:
    float _radiusMin = 0.6f, _radiusMax = 0.7f;
    float _strengthMin = 5.0f, _strengthMax = 8.0f;
    float _fallOffMin = 0.1f, _fallOffMax = 0.1f;
    float _digIterationTimeMin = 0.6f, _digIterationTimeMax = 0.3f;
    Inventory::DigAnimData _digAnimData;
    Ostrivale::Game::GroundParticlesPosTag _groundParticlesPosTag = Ostrivale::Game::GroundParticlesPosTag::Unknown;
};

struct ShovelData {
    ShovelConfig Config;
    TemplateRef ShovelTemplate{"Shovel"};
    TemplateRef GroundParticlesTemplate{"GroundParticles"};

    template <typename V>
    void VisitFields(V& v) {
        v("Config", Config);
        v("ShovelTemplate", ShovelTemplate);
        v("GroundParticlesTemplate", GroundParticlesTemplate);
    }
};

// Model index of the super shovel and super detector.
inline constexpr int SuperInventoryIndex = 10000;

// With three rows, GetData(-1) quietly gives row 0, GetData(7) logs and gives row 2, and
// GetData(10000) gives the super row. The result is a reference into this object, so it holds only
// while the collection lives and its list is unchanged.
class ShovelDataCollection {
public:
    ShovelDataCollection() = default;
    ShovelDataCollection(std::vector<ShovelData> rows, ShovelData super)
        : _shovelDataList(std::move(rows)), _superShoveData(std::move(super)) {}

    // The size becomes an int before 1 is taken off, so an empty table gives -1 instead of
    // wrapping round to a huge unsigned number.
    int LastIndex() const { return static_cast<int>(_shovelDataList.size()) - 1; }
    int Count() const { return static_cast<int>(_shovelDataList.size()); }
    // 10000 gives the super row; an index past the table logs "ERROR#d99ddk" and gives the last row.
    const ShovelData& GetData(int index) const;
    const ShovelData& GetSuperShovelData() const { return _superShoveData; }

    template <typename V>
    void VisitFields(V& v) {
        v("_shovelDataList", _shovelDataList, Data::NotEmpty{});
        v("_superShoveData", _superShoveData);
    }

private:
    std::vector<ShovelData> _shovelDataList;
    ShovelData _superShoveData;
};

struct TreasureDetectorData {
    TemplateRef detectorTemplate{"Detector"};

    template <typename V>
    void VisitFields(V& v) {
        v("detectorTemplate", detectorTemplate);
    }
};

// Lookup is stricter than for shovels: a negative index is refused too, and 10000 has no special
// meaning, so the super row comes from GetSuperDetectorData. Callers must test the pointer from
// GetData for null.
class TreasureDetectorDataCollection {
public:
    TreasureDetectorDataCollection() = default;
    TreasureDetectorDataCollection(std::vector<TreasureDetectorData> rows, TreasureDetectorData super)
        : _treasureDetectorDataList(std::move(rows)), _superDetectorData(std::move(super)) {}

    int LastIndex() const { return static_cast<int>(_treasureDetectorDataList.size()) - 1; }
    int Count() const { return static_cast<int>(_treasureDetectorDataList.size()); }
    // An index past the table logs "ERROR#99dk" and gives nothing.
    const TreasureDetectorData* GetData(int index) const;
    const TreasureDetectorData& GetSuperDetectorData() const { return _superDetectorData; }

    template <typename V>
    void VisitFields(V& v) {
        v("_treasureDetectorDataList", _treasureDetectorDataList, Data::NotEmpty{});
        v("_superDetectorData", _superDetectorData);
    }

private:
    std::vector<TreasureDetectorData> _treasureDetectorDataList;
    TreasureDetectorData _superDetectorData;
};

}  // namespace Ostrivale::Game::Inventory
