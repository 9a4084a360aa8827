#pragma once
// One launched booster: its kind and its clock.
#include "game/settings/game_enums.h"

namespace Ostrivale::Game::Boosters {

// What a reader may see of a running booster (the head-up timers, the hero's tools).
class IBoosterInfo {
public:
    virtual ~IBoosterInfo() = default;
    virtual BoosterTag Tag() const = 0;
    virtual bool Finished() const = 0;
    virtual float TotalTime() const = 0;     // seconds
    virtual float CurrentTime() const = 0;   // seconds elapsed
};

class Booster final : public IBoosterInfo {
public:
    Booster(BoosterTag tag, float time) : _tag(tag), _totalTime(time) {}

    BoosterTag Tag() const override { return _tag; }
    bool Finished() const override { return _finished; }
    float TotalTime() const override { return _totalTime; }
    float CurrentTime() const override { return _currentTime; }
    void SetTag(BoosterTag tag) { _tag = tag; }
    void SetFinished(bool finished) { _finished = finished; }
    void SetTotalTime(float time) { _totalTime = time; }
    void SetCurrentTime(float time) { _currentTime = time; }

    void ResetTimer() { _currentTime = 0.0f; }
    // A finished booster stays finished: its clock no longer moves.
    void Tick(float dt) {
        if (_finished) return;
        _currentTime += dt;
        if (_totalTime <= _currentTime) _finished = true;
    }

private:
    BoosterTag _tag;
    bool _finished = false;
    float _totalTime;
    float _currentTime = 0.0f;
};

}  // namespace Ostrivale::Game::Boosters
