#pragma once
// The pop-up manager's template ("PopupManager": its canvas and table) and the pop-ups'.
namespace platform {
class Templates;
}

namespace Ostrivale::Game::UI::PopupManager {

void RegisterPopupTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game::UI::PopupManager
