#pragma once
// Feeds the device-free models from the window's events: keys and touches into the input
// module; arrows and WASD, and a mouse or finger drag that starts off the interface, into
// the on-screen joystick of the active scene.
#include "platform/math/types.h"

#include <bitset>

namespace platform {
class Engine;
class VirtualJoystick;
}  // namespace platform

namespace platform::render {

class InputBridge {
public:
    explicit InputBridge(Engine& engine) : _engine(engine) {}

    void Key(int sdlKey, bool down);
    // Positions are frame pixels, top-left origin; `frameHeight` turns them y-up for the stick.
    void PrimaryPress(Vector2 pixel, bool down, float frameHeight);
    void PrimaryMove(Vector2 pixel, float frameHeight);
    void Touch(int id, Vector2 pixel, int phase);   // 0 down, 1 move, 2 up
    // After the frame's events: the held direction keys set the stick.
    void Apply();

    enum TouchPhase { Down = 0, Move = 1, Up = 2 };

private:
    VirtualJoystick* joystick() const;
    bool overInterface(Vector2 pixel) const;

    Engine& _engine;
    enum Direction { Left, Right, Forward, Back, DirectionCount };
    std::bitset<DirectionCount> _held;
    bool _keysMovedStick = false;
    bool _dragging = false;   // a press that started off the interface drives the stick
};

}  // namespace platform::render
