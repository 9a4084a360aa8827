#pragma once
// Stops a play that makes no headway: fed the run's state each frame, it trips when for
// `stretch` seconds of game time no balance, open island part or find has changed and
// the player has tried nothing it had not tried since the last change.
#include <string>
#include <set>
#include <vector>

namespace autoplay {

class Watchdog {
public:
    explicit Watchdog(float stretch) : _stretch(stretch) {}

    // `progress`: the figures that move when the play gets on (balance, open parts,
    // collected gems, finds...); `target`: what the player is trying now.
    void Feed(const std::vector<double>& progress, const std::string& target, float dt);
    bool Tripped() const { return _quiet >= _stretch; }
    float Quiet() const { return _quiet; }
    float Stretch() const { return _stretch; }
    // The targets tried since the last change, in the order first tried.
    const std::vector<std::string>& TriedSinceChange() const { return _triedOrder; }

private:
    float _stretch;
    float _quiet = 0.0f;
    std::vector<double> _last;
    std::set<std::string> _tried;
    std::vector<std::string> _triedOrder;
};

}  // namespace autoplay
