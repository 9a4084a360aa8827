#pragma once
// The set of asset names designer data may refer to. The validator checks every
// reference against it; the code that builds the templates registers the same names.
#include "game/settings/game_enums.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Ostrivale::Game::Data {

struct TreasureTemplateInfo {
    std::string_view TemplateName;
    std::string_view DisplayName;  // the treasure's `Name`
    TreasureType Type;
    TreasureSize Size;
    int Level;
};

class AssetCatalog {
public:
    void AddTemplate(std::string_view name, std::string_view component);
    void AddTreasureTemplate(const TreasureTemplateInfo& info);
    void AddMesh(std::string_view name) { _meshes.emplace(name); }
    void AddMaterial(std::string_view name) { _materials.emplace(name); }
    void AddSprite(std::string_view name) { _sprites.emplace(name); }

    // The root component of a template, or nothing when there is no such template.
    std::optional<std::string> TemplateComponent(std::string_view name) const;
    std::optional<TreasureTemplateInfo> TreasureTemplate(std::string_view name) const;
    bool HasMesh(std::string_view name) const { return _meshes.contains(std::string(name)); }
    bool HasMaterial(std::string_view name) const { return _materials.contains(std::string(name)); }
    bool HasSprite(std::string_view name) const { return _sprites.contains(std::string(name)); }

private:
    std::map<std::string, std::string, std::less<>> _templates;  // name -> root component
    std::map<std::string, TreasureTemplateInfo, std::less<>> _treasures;
    std::set<std::string, std::less<>> _meshes, _materials, _sprites;
};

}  // namespace Ostrivale::Game::Data
