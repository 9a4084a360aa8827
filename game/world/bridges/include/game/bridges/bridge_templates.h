#pragma once
// The bridge template, and the pay-in zone every bridge and stall template carries.
namespace platform {
class SceneObject;
class Templates;
}  // namespace platform

namespace Ostrivale::Game {

class UnlockZone;

void RegisterBridgeTemplates(platform::Templates& templates);
// A pay-in zone under `parent`: its trigger on the unlock-zone layer, its price label
// and the point the coin stream flies to.
UnlockZone& AddUnlockZone(platform::SceneObject& parent, float size);

}  // namespace Ostrivale::Game
