#pragma once
// One gem model stacked in the hero's backpack, shown in the look of its gem level.
#include "game/settings/gem_settings.h"
#include "platform/scene/component.h"

namespace Ostrivale::Game {

class HeroBackpackGem final : public platform::Component {
public:
    // Makes the backpack's gem models from the gem settings' template; completed with
    // the backpack.
    class Factory {
    public:
        explicit Factory(const Settings::GemSettings& gemSettings) : _gemSettings(gemSettings) {}

    private:
        const Settings::GemSettings& _gemSettings;
    };
};

}  // namespace Ostrivale::Game
