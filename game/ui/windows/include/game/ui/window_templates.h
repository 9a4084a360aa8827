#pragma once
// The window manager's template ("WindowManager": its canvas, the blackout and one
// template per window id) and the windows' own templates, from which each request builds
// a fresh window.
#include "game/signals/ui_ids.h"

#include <string>

namespace platform {
class SceneObject;
class Templates;
}

namespace Ostrivale::Game::UI {

void RegisterWindowTemplates(platform::Templates& templates);

// Pieces the window builders share (the missions window uses them too).
namespace WindowParts {
// A centred panel with a title; returns the panel.
platform::SceneObject& Panel(platform::SceneObject& root, const std::string& title, float width, float height);
// A button with a sprite and a label, carrying an `OVCustomButton`.
platform::SceneObject& Button(platform::SceneObject& parent, const std::string& name, const std::string& spriteId,
                              const std::string& label, float x, float y, float width, float height);
}  // namespace WindowParts

}  // namespace Ostrivale::Game::UI
