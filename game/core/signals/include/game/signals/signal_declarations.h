#pragma once
// Declares the game's signals on a bus, in their fixed order of declaration.
namespace platform {
class SignalBus;
}

namespace Ostrivale::Game {

// The 16 project signals, declared by the project installer.
void DeclareProjectSignals(platform::SignalBus& projectBus);
// The 25 scene signals, declared by the game scene installer.
void DeclareSceneSignals(platform::SignalBus& sceneBus);

}  // namespace Ostrivale::Game
