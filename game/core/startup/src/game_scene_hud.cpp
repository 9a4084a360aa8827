/*
 * Builds the HUD from its template, finds the hero's joystick and mode panel in it, and later
 * hands the tree to the scene.
 */
#include "game/startup/game_scene_hud.h"

#include "game/hero/hero_control_panels.h"
#include "game/ui/hud_mission_templates.h"
#include "game/ui/hud_templates.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace Ostrivale::Game {

// Without a "HUD" template instance, both panel getters return null and Initialize does nothing.
GameSceneHud::GameSceneHud(platform::Scene& scene) : _scene(scene) {
    _tree = scene.GetEngine().GetTemplates().Build("HUD");
    if (!_tree) return;
    _joystick = _tree->GetComponentInChildren<UI::JoystickInput>(true);
    _modeInput = _tree->GetComponentInChildren<HeroModeInput>(true);
    if (!_joystick || !_modeInput) platform::Log::Error("ERROR#hud1panels: the HUD lacks the hero's mode panel or joystick");
}

// Defined here because SceneObject is incomplete in the header.
GameSceneHud::~GameSceneHud() = default;

// Only ownership changes hands, so the panels found earlier remain the ones in use.
void GameSceneHud::Initialize() {
    if (_tree) _scene.Adopt(std::move(_tree));
}

void RegisterGameHudTemplate(platform::Templates& templates) {
    templates.Register("HUD", [](platform::SceneObject& root) {
        // The panels and missions are built under the object BuildHud returns, not under the root.
        platform::SceneObject& safe = UI::BuildHud(root);
        // Drawn under the rest, so the buttons take the presses over it.
        BuildJoystickPanel(safe);
        BuildHeroModePanel(safe);
        UI::BuildHudMissions(safe);
    });
}

}  // namespace Ostrivale::Game
