/*
 * Keeps two maps keyed by state, one of objects to show and one of buttons to hand out. SetState
 * drives the objects and records the state that DumpDetails reports; the button map is separate
 * and is not touched by it.
 */
#include "game/ui/ui_button_state_switcher.h"

#include <string>

namespace Ostrivale::Game::UI {

void UIButtonStateSwitcher::SetStateObject(State state, platform::SceneObject* object) {
    // Stores the object without applying the current state to it; its visibility changes at the
    // next SetState.
    _dicStateObjects.Set(state, platform::Weak<platform::SceneObject>(object));
}

void UIButtonStateSwitcher::SetButton(State state, Wexmoorly::UI::OVCustomButton* button) {
    _dicButtons.Set(state, platform::Weak<Wexmoorly::UI::OVCustomButton>(button));
}

void UIButtonStateSwitcher::SetState(State state) {
    _state = state;
    // Visits every entry rather than just the old and new ones, so objects whose initial
    // visibility was wrong are corrected too. Entries whose object is gone are skipped.
    for (auto& [key, object] : _dicStateObjects)
        if (platform::SceneObject* o = object.Get()) o->SetActive(key == state);
}

Wexmoorly::UI::OVCustomButton* UIButtonStateSwitcher::TryGetButton(State state) const {
    const auto* button = _dicButtons.TryGet(state);
    // Two cases give null: no entry for the state, or an entry whose button no longer exists.
    return button ? button->Get() : nullptr;
}

std::string_view UIButtonStateSwitcher::NameOf(State state) {
    switch (state) {
        case State::Active: return "Active";
        case State::Inactive: return "Inactive";
        case State::Max: return "Max";
        case State::RV: return "RV";
        case State::Completed: return "Completed";
        case State::Free: return "Free";
        case State::Loading: return "Loading";
    }
    // Reached by a value outside the enum, such as one cast from an integer.
    return "Unknown";
}

std::string UIButtonStateSwitcher::DumpDetails() const {
    if (!_state) return "state=none";
    const std::string_view name = NameOf(*_state);
    // An unnamed value is dumped as its number, so a state of 9 gives "state=9" instead of hiding
    // it behind "Unknown".
    return name == "Unknown" ? "state=" + std::to_string(static_cast<int>(*_state)) : "state=" + std::string(name);
}

}  // namespace Ostrivale::Game::UI
