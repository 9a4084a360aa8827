#pragma once
// The counter on the artifact stall: after a sale it counts up from 0 to the sale value,
// holds it, then hides. A new sale while it shows starts the count again from 0.
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/ui/text.h"

namespace Ostrivale::Game {

class ArtifactCostDisplay final : public platform::Component {
public:
    // The coin icon, then the value as a whole number through the shared "0" format.
    static constexpr const char* CostFormat = "<sprite=0>{0:0}";

    void SetTemplateParts(platform::ui::Text* costTxt) { _costTxt = costTxt; }

    void ShowAndRun(double costValue, float timeIncreasing, float timeShowing);
    void Hide();

    double CostValue() const { return _costValue; }

private:
    platform::Routine doUpdateCounter();
    void show(double value);

    platform::Weak<platform::ui::Text> _costTxt;
    double _costValue = 0.0;
    float _timeIncreasing = 1.0f;
    float _timeShowing = 1.0f;
};

}  // namespace Ostrivale::Game
