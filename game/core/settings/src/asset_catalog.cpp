/*
 * Keeps template names with their component, plus details for treasures, so that references in
 * designer data can be checked. Adding a name again replaces its entry, and lookups return copies,
 * or nothing for an unknown name.
 */
#include "game/settings/asset_catalog.h"

namespace Ostrivale::Game::Data {

void AssetCatalog::AddTemplate(std::string_view name, std::string_view component) {
    _templates.insert_or_assign(std::string(name), std::string(component));
}

void AssetCatalog::AddTreasureTemplate(const TreasureTemplateInfo& info) {
    // Treasures go into both maps, so their names also resolve as plain templates.
    AddTemplate(info.TemplateName, info.Type == TreasureType::Chest ? "Chest" : "Artifact");
    _treasures.insert_or_assign(std::string(info.TemplateName), info);
}

std::optional<std::string> AssetCatalog::TemplateComponent(std::string_view name) const {
    const auto it = _templates.find(name);
    if (it == _templates.end()) return std::nullopt;
    return it->second;
}

std::optional<TreasureTemplateInfo> AssetCatalog::TreasureTemplate(std::string_view name) const {
    const auto it = _treasures.find(name);
    if (it == _treasures.end()) return std::nullopt;
    return it->second;
}

}  // namespace Ostrivale::Game::Data
