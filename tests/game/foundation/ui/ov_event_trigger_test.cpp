/*
 * Checks that each OVEventTrigger handler raises its matching event, adds one Info line when
 * UseLog is set, and leaves entries wired on the EventTrigger base unrun. A table pairs every
 * handler with a way to call it and a way to count its event, and one loop takes the table through
 * all mixes of logging and subscription. The last test sends a tap through the UI and reads the
 * dispatch order from the log.
 */
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/ui/ov_event_trigger.h"

#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace platform::ui;
using ov_test::UiTestScene;

namespace {

// The two functions hide the payload type, so handlers taking pointer, axis and base data fit in
// one table. The handler text is also the start of the expected log line and must match it
// exactly.
struct Report {
    const char* handler;
    std::function<void(OVEventTrigger&)> deliver;
    std::function<Connection(OVEventTrigger&, int&)> subscribe;
};

// Takes a pointer to a member, so the event is chosen in the table and the trigger only supplied
// later. The counter is held by reference and must outlive the returned Connection.
template <typename Data>
std::function<Connection(OVEventTrigger&, int&)> counting(Event<const Data&> OVEventTrigger::*event) {
    return [event](OVEventTrigger& t, int& count) { return (t.*event).Subscribe([&count](const Data&) { ++count; }); };
}

std::vector<Report> allReports() {
    // Static because the lambdas below use these objects without capturing them, after this
    // function has returned.
    static PointerEventData pointer;
    static BaseEventData base;
    static AxisEventData axis;
    using T = OVEventTrigger;
    // The handler and event of a row must belong together. Swapping in another event with the same
    // payload still compiles and shows up only as a count of 0.
    return {
        {"OnBeginDrag", [](T& t) { t.OnBeginDrag(pointer); }, counting(&T::OnBeginDragEv)},
        {"OnCancel", [](T& t) { t.OnCancel(base); }, counting(&T::OnCancelEv)},
        {"OnDeselect", [](T& t) { t.OnDeselect(base); }, counting(&T::OnDeselectEv)},
        {"OnDrag", [](T& t) { t.OnDrag(pointer); }, counting(&T::OnDragEv)},
        {"OnDrop", [](T& t) { t.OnDrop(pointer); }, counting(&T::OnDropEv)},
        {"OnEndDrag", [](T& t) { t.OnEndDrag(pointer); }, counting(&T::OnEndDragEv)},
        {"OnInitializePotentialDrag", [](T& t) { t.OnInitializePotentialDrag(pointer); }, counting(&T::OnInitializePotentialDragEv)},
        {"OnMove", [](T& t) { t.OnMove(axis); }, counting(&T::OnMoveEv)},
        {"OnPointerClick", [](T& t) { t.OnPointerClick(pointer); }, counting(&T::OnPointerClickEv)},
        {"OnPointerDown", [](T& t) { t.OnPointerDown(pointer); }, counting(&T::OnPointerDownEv)},
        {"OnPointerEnter", [](T& t) { t.OnPointerEnter(pointer); }, counting(&T::OnPointerEnterEv)},
        {"OnPointerExit", [](T& t) { t.OnPointerExit(pointer); }, counting(&T::OnPointerExitEv)},
        {"OnPointerUp", [](T& t) { t.OnPointerUp(pointer); }, counting(&T::OnPointerUpEv)},
        {"OnScroll", [](T& t) { t.OnScroll(pointer); }, counting(&T::OnScrollEv)},
        {"OnSelect", [](T& t) { t.OnSelect(base); }, counting(&T::OnSelectEv)},
        {"OnSubmit", [](T& t) { t.OnSubmit(base); }, counting(&T::OnSubmitEv)},
        {"OnUpdateSelected", [](T& t) { t.OnUpdateSelected(base); }, counting(&T::OnUpdateSelectedEv)},
    };
}

}  // namespace

TEST(OVEventTrigger, EveryReportRaisesItsEventAndLogsOnlyWithUseLog) {
    const auto reports = allReports();
    // Catches a row lost from the table, which the loop could not notice. Seventeen rows in four
    // mixes make 68 runs.
    ASSERT_EQ(reports.size(), 17u);
    for (const Report& r : reports) {
        for (const bool useLog : {false, true}) {
            for (const bool subscribed : {false, true}) {
                SCOPED_TRACE(std::string(r.handler) + (useLog ? " with log" : " without log") +
                             (subscribed ? ", subscribed" : ", no subscriber"));
                // A standalone object is enough, as the handlers are called directly and no scene
                // or input dispatch is involved.
                SceneObject object("Trigger");
                auto& trigger = object.AddComponent<OVEventTrigger>();
                trigger.UseLog = useLog;
                int raised = 0;
                // Without a subscriber the Connection is empty, which checks that a raise nobody
                // hears still works and is still logged.
                Connection c = subscribed ? r.subscribe(trigger, raised) : Connection{};
                // Opened after the set-up so that only lines written by the delivery are counted.
                LogCapture log;
                r.deliver(trigger);
                EXPECT_EQ(raised, subscribed ? 1 : 0);
                const auto lines = log.Lines();
                // Has to be an ASSERT, because the first line is read next and an empty list must
                // stop the test before that.
                ASSERT_EQ(lines.size(), useLog ? 1u : 0u);
                if (useLog) {
                    EXPECT_EQ(lines[0].text, std::string(r.handler) + " called.");
                    EXPECT_EQ(lines[0].level, LogLevel::Info);
                }
            }
        }
    }
}

TEST(OVEventTrigger, TriggerEntriesOfTheBaseNeverRun) {
    int wired = 0;
    SceneObject object("Trigger");
    auto& trigger = object.AddComponent<OVEventTrigger>();
    auto& plain = object.AddComponent<EventTrigger>();
    // The cast gives both pointers one type, which the braced list needs. Both components get an
    // identical entry, so any difference in the count comes from the class.
    for (EventTrigger* t : {static_cast<EventTrigger*>(&trigger), &plain}) {
        EventTrigger::Entry entry{EventTriggerType::PointerClick, {}};
        entry.callback.AddListener([&wired](const BaseEventData&) { ++wired; });
        t->triggers.push_back(std::move(entry));
    }
    PointerEventData data;
    // Called directly instead of through a tap, which could reach both components on the object at
    // once.
    trigger.OnPointerClick(data);
    EXPECT_EQ(wired, 0);
    plain.OnPointerClick(data);   // the base itself does run them
    EXPECT_EQ(wired, 1);
}

TEST(OVEventTrigger, APointerTapReportsInDispatchOrder) {
    UiTestScene t;
    SceneObject& canvas = CreateCanvas(t.Scene(), "Canvas");
    SceneObject& object = CreateElement(canvas, "Trigger");
    AddImage(object, "trigger");
    object.AddComponent<OVEventTrigger>().UseLog = true;
    PointerDriver touch(t.Ui());
    touch.Tap(object);
    // Opened after the Tap call and still sees every line, because the gesture is dispatched
    // during the Frame below.
    LogCapture log;
    t.Frame();
    std::vector<std::string> lines;
    for (const auto& l : log.Lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"OnPointerEnter called.", "OnPointerDown called.", "OnInitializePotentialDrag called.",
                                               "OnPointerUp called.", "OnPointerClick called.", "OnPointerExit called."}));
}
