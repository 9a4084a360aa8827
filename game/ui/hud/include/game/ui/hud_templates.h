#pragma once
// The head-up display's template ("HUD") and the templates of its pooled rows.
namespace platform {
class Templates;
}

namespace Ostrivale::Game::UI {

void RegisterHudTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game::UI
