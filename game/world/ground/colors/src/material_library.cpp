/*
 * Keeps shared materials in a map keyed by name. Find is the silent lookup; Get builds on it and
 * logs a miss, but still returns null, which the caller must handle.
 */
#include "game/ground/material_library.h"

#include "platform/runtime/log.h"

namespace Ostrivale::Game {

void MaterialLibrary::Register(platform::MaterialPtr material) {
    if (!material) return;
    // The key is fixed at registration, so a later change of the material's name does not move its
    // entry.
    std::string name = material->Name();
    _materials[std::move(name)] = std::move(material);
}

platform::MaterialPtr MaterialLibrary::Find(std::string_view name) const {
    auto it = _materials.find(name);
    return it == _materials.end() ? nullptr : it->second;
}

platform::MaterialPtr MaterialLibrary::Get(const MaterialRef& ref) const {
    platform::MaterialPtr material = Find(ref.Name);
    if (!material) platform::Log::Error("ERROR#MaterialLibrary: no material '{}'", ref.Name);
    return material;
}

std::vector<std::string> MaterialLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(_materials.size());
    for (const auto& [name, material] : _materials) names.push_back(name);
    return names;
}

}  // namespace Ostrivale::Game
