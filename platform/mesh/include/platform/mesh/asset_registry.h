#pragma once
// Meshes and materials by name, as designer data refers to them. Whoever makes the assets
// registers them; a name nobody registered is an error, not a crash.
#include "platform/mesh/mesh.h"
#include "platform/runtime/log.h"
#include "platform/scene/material.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AssetRegistry {
public:
    void RegisterMesh(std::string name, std::shared_ptr<Mesh> mesh) { _meshes[std::move(name)] = std::move(mesh); }
    void RegisterMaterial(std::string name, MaterialPtr material) { _materials[std::move(name)] = std::move(material); }

    // The shared asset, or null with an error log.
    std::shared_ptr<Mesh> GetMesh(std::string_view name) const { return find(_meshes, name, "mesh"); }
    MaterialPtr GetMaterial(std::string_view name) const { return find(_materials, name, "material"); }
    bool HasMesh(std::string_view name) const { return _meshes.find(name) != _meshes.end(); }
    bool HasMaterial(std::string_view name) const { return _materials.find(name) != _materials.end(); }

private:
    template <typename T>
    static T find(const std::map<std::string, T, std::less<>>& map, std::string_view name, const char* kind) {
        auto it = map.find(name);
        if (it != map.end()) return it->second;
        Log::Error("ERROR#Assets: no {} named \"{}\"", kind, name);
        return nullptr;
    }

    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> _meshes;
    std::map<std::string, MaterialPtr, std::less<>> _materials;
};

}  // namespace platform
