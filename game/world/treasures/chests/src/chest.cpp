#include "game/treasures/chest.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

Chest* Chest::Factory::Create(std::string_view templateName, platform::Vector2Int cell, platform::SceneObject* parent,
                              platform::Vector3 worldPosition) {
    platform::SceneObject* object = _engine.Instantiate(templateName, parent, [&](platform::SceneObject& root) {
        root.GetTransform().SetPosition(worldPosition);
        if (Chest* chest = root.GetComponent<Chest>()) chest->SetCellPosition(cell);
    });
    if (!object) return nullptr;
    Chest* chest = object->GetComponent<Chest>();
    if (!chest) {
        platform::Log::Error("ERROR#chs1notachest; name = {}", templateName);
        _engine.DestroyImmediate(*object);
        return nullptr;
    }
    return chest;
}

}  // namespace Ostrivale::Game
