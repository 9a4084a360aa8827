#pragma once
// One gem model stacked in the hero's backpack, shown in the look of its gem level.
#include "game/settings/gem_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/material.h"
#include "platform/scene/weak.h"

#include <string>
#include <vector>

namespace platform {
class AssetRegistry;
class MeshRenderer;
class Templates;
}  // namespace platform

namespace Ostrivale::Game {

class HeroBackpackGem final : public platform::Component {
public:
    // Gives the backpack's pooled gem models their looks: row i of the gem settings is
    // gem level i.
    class Factory {
    public:
        Factory(const Settings::GemSettings& gemSettings, const platform::AssetRegistry& assets)
            : _gemSettings(gemSettings), _assets(assets) {}

        const std::string& TemplateName() const { return _gemSettings.BackpackGemTemplate.Name; }
        void Create(HeroBackpackGem& gem) const;

    private:
        const Settings::GemSettings& _gemSettings;
        const platform::AssetRegistry& _assets;
    };

    void SetTemplateParts(platform::MeshRenderer* renderer);

    bool IsShown() const;
    void Show(int gemLevel);
    void Hide();
    // A level without a material of its own shows the last one, with an error line.
    void SetLevel(int gemLevel);
    int ShownLevel() const { return _level; }
    const platform::MaterialPtr& Material() const;

private:
    platform::Weak<platform::MeshRenderer> _renderer;
    std::vector<platform::MaterialPtr> _materialsByLevel;
    int _level = -1;
};

// The backpack's gem model: a small gem with its renderer.
void RegisterBackpackGemTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
