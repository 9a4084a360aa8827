/*
 * Plays each pattern by first bringing the list of open controllers up to date, then sending the
 * pattern's motor strengths to one or all of them. There is no event handling for plugging in or
 * out: the list changes only inside Play, and stays empty if the subsystem did not start.
 */
#include "platform/render/controller_haptics.h"

#include "platform/runtime/log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace platform::render {

struct ControllerHaptics::Impl {
    bool ready = false;
    std::vector<SDL_GameController*> controllers;

    // Drops the controllers that went away, opens the ones that came.
    void refresh() {
        // Each handle is closed before it leaves the list, since the list holds the only copy.
        std::erase_if(controllers, [](SDL_GameController* c) {
            if (SDL_GameControllerGetAttached(c)) return false;
            SDL_GameControllerClose(c);
            return true;
        });
        SDL_GameControllerUpdate();
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            // Device indices shift as controllers come and go, so the instance id, which stays
            // with a controller while it is attached, tells whether it is open already. Without
            // this check every pattern would open it again.
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
            const bool open = std::any_of(controllers.begin(), controllers.end(), [id](SDL_GameController* c) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
            });
            if (open) continue;
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers.push_back(c);
        }
    }

    // Controllers are closed while the subsystem still runs, and the subsystem is quit only if its
    // start succeeded, which keeps SDL's start and quit counts paired.
    ~Impl() {
        for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
        if (ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
};

ControllerHaptics::Rumble ControllerHaptics::RumbleOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return {0.0f, 0.35f, 40};   // a light tick
        case HapticPattern::Success: return {0.45f, 0.6f, 120};
        case HapticPattern::Warning: return {0.8f, 0.3f, 220};
    }
    return {0.0f, 0.0f, 0};
}

ControllerHaptics::ControllerHaptics() : _impl(std::make_unique<Impl>()) {
    _impl->ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // A machine without controller support simply has no rumble.
    if (!_impl->ready) Log::Info("haptics: no game-controller support ({}); patterns play nowhere", SDL_GetError());
}

ControllerHaptics::~ControllerHaptics() = default;

void ControllerHaptics::Play(HapticPattern pattern, const HapticOptions& options) {
    if (!_impl->ready || !options.rumbleGameControllers) return;
    _impl->refresh();
    const Rumble r = RumbleOf(pattern);
    // Maps 0..1 onto SDL's 16-bit range, cutting off the fraction: 0.35 becomes 22937. The clamp
    // keeps the conversion in range.
    const auto motor = [](float k) { return static_cast<Uint16>(std::clamp(k, 0.0f, 1.0f) * 0xFFFF); };
    for (SDL_GameController* c : _impl->controllers) {
        // A controller without motors says so; that is silence, not a fault.
        SDL_GameControllerRumble(c, motor(r.lowFrequency), motor(r.highFrequency), r.milliseconds);
        // Without `anyController` just the first in the list rumbles, which is the one open the
        // longest.
        if (!options.anyController) break;
    }
}

int ControllerHaptics::AttachedControllers() const { return static_cast<int>(_impl->controllers.size()); }

}  // namespace platform::render
