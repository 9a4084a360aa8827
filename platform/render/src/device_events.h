#pragma once
// Turns the window system's events into the engine's: closing the window is a quit,
// losing focus a pause (true) and regaining it a pause (false); mouse buttons and touches
// become pointer reports on the interface, in frame pixels; keys, touches and drags go
// to the input model (InputBridge).
#include "input_bridge.h"
#include "platform/math/types.h"

namespace platform {
class Engine;
}

namespace platform::render {

class Display;

class DeviceEvents {
public:
    DeviceEvents(Engine& engine, Display& display) : _engine(engine), _display(display), _input(engine) {}

    // Handles every pending event.
    void Poll();

private:
    Vector2 toFramePixels(float windowX, float windowY) const;

    Engine& _engine;
    Display& _display;
    InputBridge _input;
    int _touches = 0;
    bool _mouseDown = false;
};

}  // namespace platform::render
