#pragma once
// References from designer data to assets that code builds: templates (by their root
// component), meshes, materials and sprites. Data holds only the name; the catalog of
// names says which exist.
#include "game/settings/game_enums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrivale::Game {

// A scene-object template; `Component` is what its root component must be
// ("SceneObject" for a template of any kind).
struct TemplateRef {
    explicit TemplateRef(std::string_view component = "SceneObject", std::string name = {})
        : Component(component), Name(std::move(name)) {}

    std::string_view Component;
    std::string Name;
    bool Empty() const { return Name.empty(); }
};

struct MeshRef {
    std::string Name;
};
struct MaterialRef {
    std::string Name;
};
struct SpriteRef {
    std::string Name;
};

// A treasure template: a Chest or an Artifact. Level, type and size belong to the
// template; the loader copies them from the catalog so the balance and placement can
// read them without building the object.
struct TreasureTemplateRef {
    std::string Name;
    int Level = -1;
    TreasureType Type = TreasureType::Chest;
    TreasureSize Size = TreasureSize::OneCell;
};

// A physics layer mask (bit n = layer n).
struct LayerMask {
    std::uint32_t Value = 0;
};

}  // namespace Ostrivale::Game
