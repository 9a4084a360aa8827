/*
 * Presses, releases, touches and typed text are queued as reports under the mutex, and OnPollInput
 * later turns them into the state of one frame. It takes the whole queue, clears what lasted a
 * single frame, and applies the reports in arrival order. Down marks, up marks and typed text
 * therefore last until the next poll, while held keys and live touches carry over.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace platform {

void Input::report(Report r) {
    std::lock_guard lock(_mutex);
    _reports.push_back(r);
}

void Input::PressKey(Key key) { report({Kind::KeyDown, key}); }
void Input::ReleaseKey(Key key) { report({Kind::KeyUp, key}); }
void Input::TouchDown(int id, const Vector2& position) { report({Kind::TouchDown, Key::None, id, position}); }
void Input::TouchMove(int id, const Vector2& position) { report({Kind::TouchMove, Key::None, id, position}); }
void Input::TouchUp(int id) { report({Kind::TouchUp, Key::None, id}); }
void Input::TypeText(std::string text) { report({Kind::Text, Key::None, 0, Vector2{0.0f}, std::move(text)}); }

void Input::OnPollInput() {
    std::vector<Report> reports;
    {
        // The swap keeps the lock short; a report that arrives while these are applied waits for
        // the next poll.
        std::lock_guard lock(_mutex);
        reports.swap(_reports);
    }
    _down.reset();
    _up.reset();
    _typed.clear();
    // Touches that ended last frame are gone; the others stand still until they move.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : _touches) t.phase = TouchPhase::Stationary;
    for (const Report& r : reports) apply(r);
}

void Input::apply(const Report& r) {
    const auto touch = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == r.id; });
    switch (r.kind) {
        case Kind::KeyDown:
            if (!valid(r.key) || _held.test(index(r.key))) return;   // key repeat
            _held.set(index(r.key));
            _down.set(index(r.key));
            return;
        // A key pressed and released between two polls gets both its down and its up mark and ends
        // not held, so a quick tap still shows.
        case Kind::KeyUp:
            if (!valid(r.key) || !_held.test(index(r.key))) return;
            _held.reset(index(r.key));
            _up.set(index(r.key));
            return;
        case Kind::TouchDown:
            if (touch == _touches.end())
                _touches.push_back(Touch{r.id, r.position, TouchPhase::Began});
            else
                *touch = Touch{r.id, r.position, TouchPhase::Began};
            return;
        case Kind::TouchMove:
            if (touch == _touches.end()) return;
            touch->position = r.position;
            // Began outlasts moves in the same poll: down at (10, 10), then a move to (14, 10),
            // shows a touch that began at (14, 10).
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            return;
        case Kind::TouchUp:
            if (touch != _touches.end()) touch->phase = TouchPhase::Ended;
            return;
        case Kind::Text:
            _typed += r.text;
            return;
    }
}

}  // namespace platform
