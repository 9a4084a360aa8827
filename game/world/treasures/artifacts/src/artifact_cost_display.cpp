/*
 * Counts a cost up from zero on screen, holds the final figure for a while and then hides its
 * object, all in one routine that ShowAndRun restarts.
 */
#include "game/treasures/artifact_cost_display.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/math/mathd.h"
#include "wexmoorly/utils/text_format.h"

namespace Ostrivale::Game {

void ArtifactCostDisplay::ShowAndRun(double costValue, float timeIncreasing, float timeShowing) {
    _costValue = costValue;
    _timeIncreasing = timeIncreasing;
    _timeShowing = timeShowing;
    Object().SetActive(true);
    StopRoutine("doUpdateCounter");
    StartRoutine("doUpdateCounter", doUpdateCounter());
}

void ArtifactCostDisplay::Hide() { Object().SetActive(false); }

void ArtifactCostDisplay::show(double value) {
    if (auto* text = _costTxt.Get()) text->SetText(Wexmoorly::Utils::TextFormat::Format(CostFormat, value));
}

platform::Routine ArtifactCostDisplay::doUpdateCounter() {
    float t = 0.0f;
    while (t < _timeIncreasing) {
        // With a cost of 200 and a rise of 2 seconds, 1.5 seconds in shows 150.
        show(Wexmoorly::Math::Mathd::Lerp(0.0, _costValue, static_cast<double>(t / _timeIncreasing)));
        co_await platform::WaitFrame();
        t += Object().GetEngine()->GetTime().deltaTime;
    }
    // The loop ends without showing the full cost, and a rise of zero skips it altogether, so the
    // exact value is set here.
    show(_costValue);
    co_await platform::WaitSeconds(_timeShowing);
    Hide();
}

}  // namespace Ostrivale::Game
