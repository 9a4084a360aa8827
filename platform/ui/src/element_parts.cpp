/*
 * Passes one ElementParts through the object's ElementPart components in order, so earlier ones
 * can claim a slot first.
 */
#include "platform/ui/element_parts.h"

#include "platform/scene/scene_object.h"

namespace platform::ui {

ElementParts PartsOf(const SceneObject& object) {
    ElementParts parts;
    for (const auto& c : object.Components())
        if (const auto* part = dynamic_cast<const ElementPart*>(c.get())) part->AddTo(parts);
    return parts;
}

}  // namespace platform::ui
