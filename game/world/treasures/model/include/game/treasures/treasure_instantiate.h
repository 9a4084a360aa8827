#pragma once
// Makes a treasure of kind T from its template: placed, parented and given its cell
// before it wakes, so that its rays and marks are made where it lies.
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <string_view>

namespace Ostrivale::Game {

// Null, with `notOfKindError` and the template's name, when the template holds no T.
template <typename T>
T* InstantiateTreasure(platform::Engine& engine, std::string_view templateName, platform::Vector2Int cell,
                       platform::SceneObject* parent, platform::Vector3 worldPosition, std::string_view notOfKindError) {
    platform::SceneObject* object = engine.Instantiate(templateName, parent, [&](platform::SceneObject& root) {
        root.GetTransform().SetPosition(worldPosition);
        if (T* treasure = root.GetComponent<T>()) treasure->SetCellPosition(cell);
    });
    if (!object) return nullptr;
    T* treasure = object->GetComponent<T>();
    if (!treasure) {
        platform::Log::Error("{}; name = {}", notOfKindError, templateName);
        engine.DestroyImmediate(*object);
    }
    return treasure;
}

}  // namespace Ostrivale::Game
