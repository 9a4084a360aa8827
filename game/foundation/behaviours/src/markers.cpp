#include "wexmoorly/utils/behaviours/markers.h"

#include "platform/scene/scene_object.h"

void FreezeObject::Awake() {
    // Only an editor holds objects frozen; the game has none, so the freeze goes at once.
    Object().RemoveComponent<FreezeObject>();
}
