/*
 * Tracks how long nothing new has happened: changed progress, or a target not yet tried since that
 * change, restarts the quiet time.
 */
#include "autoplay/watchdog.h"

namespace autoplay {

void Watchdog::Feed(const std::vector<double>& progress, const std::string& target, float dt) {
    if (progress != _last) {
        _last = progress;
        _quiet = 0.0f;
        _tried.clear();
        _triedOrder.clear();
    }
    if (_tried.insert(target).second) {
        _triedOrder.push_back(target);
        _quiet = 0.0f;
        return;
    }
    _quiet += dt;
}

}  // namespace autoplay
