#pragma once
// The materials designer data names (GroundConfig::Material01, CommonSettings'
// StoneMaterial ...), looked up by name. One library for the whole run: bind it in the
// project container, filled by RegisterGroundMaterials and the other asset builders.
#include "game/settings/asset_refs.h"
#include "platform/scene/material.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrivale::Game {

class MaterialLibrary {
public:
    // Under the material's own name; a later material of the same name replaces it.
    void Register(platform::MaterialPtr material);
    bool Has(std::string_view name) const { return _materials.find(name) != _materials.end(); }
    // The shared material, or null when none has that name.
    platform::MaterialPtr Find(std::string_view name) const;
    // The same for a designer reference; an unknown name is logged.
    platform::MaterialPtr Get(const MaterialRef& ref) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, platform::MaterialPtr, std::less<>> _materials;
};

}  // namespace Ostrivale::Game
