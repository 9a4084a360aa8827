/*
 * Draws one gem of the backpack stack: the factory loads one material per settings row, and
 * showing the gem turns its object on and then gives its renderer the material for the gem's
 * level. The list has to be filled before the first show, because with an empty list the level
 * change ends in an error log.
 */
#include "game/hero/hero_backpack_gem.h"

#include "platform/mesh/asset_registry.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void HeroBackpackGem::Factory::Create(HeroBackpackGem& gem) const {
    gem._materialsByLevel.clear();
    for (const auto& row : _gemSettings.GemDataList) gem._materialsByLevel.push_back(_assets.GetMaterial(row.GemMatBackpack.Name));
}

void HeroBackpackGem::SetTemplateParts(platform::MeshRenderer* renderer) { _renderer = renderer; }

bool HeroBackpackGem::IsShown() const { return Object().ActiveSelf(); }

void HeroBackpackGem::Show(int gemLevel) {
    Object().SetActive(true);
    SetLevel(gemLevel);
}

void HeroBackpackGem::Hide() { Object().SetActive(false); }

void HeroBackpackGem::SetLevel(int gemLevel) {
    if (_materialsByLevel.empty()) {
        platform::Log::Error("ERROR#fds98078009sdfjkl NO MATERIAL");
        return;
    }
    int index = gemLevel;
    if (index < 0 || index >= static_cast<int>(_materialsByLevel.size())) {
        platform::Log::Error("ERROR#fds98078009sdfjkl NO MATERIAL");
        // A level outside the list, negative ones included, gets the last material: with 5
        // materials, both 7 and -1 end at index 4.
        index = static_cast<int>(_materialsByLevel.size()) - 1;
    }
    _level = gemLevel;
    if (auto* renderer = _renderer.Get()) renderer->SetSharedMaterial(_materialsByLevel[static_cast<size_t>(index)]);
}

const platform::MaterialPtr& HeroBackpackGem::Material() const {
    // Gives the returned reference something to bind to when there is no renderer.
    static const platform::MaterialPtr none;
    auto* renderer = _renderer.Get();
    return renderer ? renderer->SharedMaterial() : none;
}

}  // namespace Ostrivale::Game
