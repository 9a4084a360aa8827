#pragma once
// What the player's devices report, as an engine module: engine.AddModule<Input>().
// The device layer (or a test) reports key presses and touches as they happen; they take
// effect together when the frame polls input, so a whole frame sees one state:
//   GetKeyDown: pressed since the last frame; GetKey: held now; GetKeyUp: released since.
// A key pressed and released within one frame is down and up in that frame, not held.
#include "platform/input/keys.h"
#include "platform/math/types.h"
#include "platform/runtime/engine_module.h"

#include <bitset>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vector2 position{0.0f};   // screen pixels
    TouchPhase phase = TouchPhase::Began;
};

class Input final : public EngineModule {
public:
    // --- reported by the device layer, from any thread
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TouchDown(int id, const Vector2& position);
    void TouchMove(int id, const Vector2& position);
    void TouchUp(int id);
    // Text typed (UTF-8), as the keyboard layout makes it.
    void TypeText(std::string text);

    // --- read by the game during the frame
    bool GetKey(Key key) const { return valid(key) && _held.test(index(key)); }
    bool GetKeyDown(Key key) const { return valid(key) && _down.test(index(key)); }
    bool GetKeyUp(Key key) const { return valid(key) && _up.test(index(key)); }
    bool AnyKey() const { return _held.any(); }
    bool AnyKeyDown() const { return _down.any(); }
    // Touches of this frame, ended ones included (in their last frame).
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const std::vector<Touch>& Touches() const { return _touches; }
    // Text typed since the last frame.
    const std::string& TypedText() const { return _typed; }

    // Applies what was reported since the last poll.
    void OnPollInput() override;

private:
    enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Text };
    struct Report {
        Kind kind;
        Key key = Key::None;
        int id = 0;
        Vector2 position{0.0f};
        std::string text;
    };
    static constexpr size_t KeyCount = static_cast<size_t>(Key::Count);
    static bool valid(Key key) { return key > Key::None && key < Key::Count; }
    static size_t index(Key key) { return static_cast<size_t>(key); }
    void report(Report r);
    void apply(const Report& r);

    std::mutex _mutex;
    std::vector<Report> _reports;
    std::bitset<KeyCount> _held, _down, _up;
    std::vector<Touch> _touches;
    std::string _typed;
};

}  // namespace platform
