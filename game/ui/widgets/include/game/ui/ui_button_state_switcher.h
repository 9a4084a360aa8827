#pragma once
// Shows one object per button state and hands out the button stored for a state.
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"
#include "platform/ui/tree_dump.h"
#include "wexmoorly/collections/dictionary_serializable.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <optional>
#include <string_view>

namespace Ostrivale::Game::UI {

class UIButtonStateSwitcher : public platform::Component, public platform::ui::IDumpDetails {
public:
    enum class State : int { Active = 1, Inactive = 2, Max = 3, RV = 4, Completed = 5, Free = 6, Loading = 7 };

    using SerializableDictionary_State_GameObject =
        Wexmoorly::Collections::DictionarySerializable<State, platform::Weak<platform::SceneObject>>;
    using SerializableDictionary_State_OVCustomButton =
        Wexmoorly::Collections::DictionarySerializable<State, platform::Weak<Wexmoorly::UI::OVCustomButton>>;

    // Designer data: the object shown in each state, the button of each state.
    void SetStateObject(State state, platform::SceneObject* object);
    void SetButton(State state, Wexmoorly::UI::OVCustomButton* button);

    // Every state object becomes active exactly when its state is `state`; a state with
    // no object hides them all.
    void SetState(State state);
    // The button stored for the state; null when there is none (or it is gone).
    Wexmoorly::UI::OVCustomButton* TryGetButton(State state) const;
    // The last state set (none before the first).
    std::optional<State> CurrentState() const { return _state; }

    std::string DumpDetails() const override;

    static std::string_view NameOf(State state);

private:
    SerializableDictionary_State_GameObject _dicStateObjects;
    SerializableDictionary_State_OVCustomButton _dicButtons;
    std::optional<State> _state;
};

}  // namespace Ostrivale::Game::UI
