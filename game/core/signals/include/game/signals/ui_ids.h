#pragma once
// Identifiers of windows and pop-ups; requests carry them across the signal bus.
namespace Ostrivale::Game::UI {

enum class WindowId { Unknown = 0, InventoryUpgrade = 100, MissionList = 140, FinishPointMessage = 200 };
enum class PopupType { Simple = 0 };

}  // namespace Ostrivale::Game::UI
