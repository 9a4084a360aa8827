#pragma once
// The island's name, "ISLAND 1" for the first; set once when the display starts.
#include "game/progress/island_progress.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/ui/text.h"

namespace Ostrivale::Game {
class IslandSettingsCollection;
}

namespace Ostrivale::Game::UI {

class UINameIslandDisplay final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Text> _nameIslandTxt;

    void Inject(StorageData::IslandProgress& islandProgress, const IslandSettingsCollection& islandSettingsCollection);
    void Start() override;

private:
    StorageData::IslandProgress* _islandProgress = nullptr;
    [[maybe_unused]] const IslandSettingsCollection* _islandSettingsCollection = nullptr;   // not read
};

}  // namespace Ostrivale::Game::UI
