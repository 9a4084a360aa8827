/*
 * Writes the island's number into the HUD once, in Start, from the progress that Inject stored; it
 * subscribes to nothing, so a later index change does not redraw it.
 */
#include "game/ui/ui_name_island_display.h"

#include "game/island/island_settings.h"

#include <string>

namespace Ostrivale::Game::UI {

void UINameIslandDisplay::Inject(StorageData::IslandProgress& islandProgress,
                                 const IslandSettingsCollection& islandSettingsCollection) {
    _islandProgress = &islandProgress;
    _islandSettingsCollection = &islandSettingsCollection;
}

void UINameIslandDisplay::Start() {
    if (!_islandProgress) return;
    // The index counts from 0, so index 2 reads "ISLAND 3".
    if (auto* t = _nameIslandTxt.Get()) t->SetText("ISLAND " + std::to_string(_islandProgress->IslandIndex() + 1));
}

}  // namespace Ostrivale::Game::UI
