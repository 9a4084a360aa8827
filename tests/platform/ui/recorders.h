/*
 * Turns handler calls into text, so a test can compare one list of strings against the sequence it
 * expects. Recorders given the same Journal append to it as their handlers run, which keeps the
 * order of reports across different objects. The press, drag and selection recorders also keep a
 * little of the event data that the text leaves out, and a later report overwrites it. The Journal
 * is held by reference, so it must outlive the recorders.
 */
#pragma once
// Components that write every report they receive into a shared journal as "tag:kind".
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

#include <functional>
#include <string>
#include <vector>

namespace uitest {

using namespace platform::ui;

struct Journal {
    std::vector<std::string> entries;
    void add(const std::string& tag, const char* kind) { entries.push_back(tag + ":" + kind); }
    // Only the entries whose kind is one of `kinds`.
    std::vector<std::string> only(std::initializer_list<const char*> kinds) const {
        // Matches keep their journal order, whatever the order of `kinds`. A kind listed twice
        // yields its entries twice.
        std::vector<std::string> out;
        for (const auto& e : entries)
            for (const char* k : kinds)
                if (e.substr(e.find(':') + 1) == k) out.push_back(e);
        return out;
    }
    void clear() { entries.clear(); }
};

class PressRecorder : public platform::Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    PressRecorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void OnPointerEnter(PointerEventData&) override { _journal.add(_tag, "enter"); }
    void OnPointerExit(PointerEventData&) override { _journal.add(_tag, "exit"); }
    void OnPointerDown(PointerEventData&) override { _journal.add(_tag, "down"); }
    void OnPointerUp(PointerEventData&) override { _journal.add(_tag, "up"); }
    void OnPointerClick(PointerEventData& d) override {
        // The entry and the count are stored before the callback runs, so `onClick` can already
        // read both, and whatever it records lands after "click".
        _journal.add(_tag, "click");
        lastClickCount = d.clickCount;
        if (onClick) onClick();
    }
    // Optional: while it is empty, a click is only recorded.
    std::function<void()> onClick;
    int lastClickCount = 0;

private:
    Journal& _journal;
    std::string _tag;
};

class DragRecorder : public platform::Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    DragRecorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void OnInitializePotentialDrag(PointerEventData&) override { _journal.add(_tag, "potential"); }
    void OnBeginDrag(PointerEventData&) override { _journal.add(_tag, "begin"); }
    // Adds one entry per call, so the number of "drag" entries follows the number of reports.
    // Filter with Journal::only when that number doesn't matter to a test.
    void OnDrag(PointerEventData&) override { _journal.add(_tag, "drag"); }
    void OnEndDrag(PointerEventData&) override { _journal.add(_tag, "end"); }
    void OnDrop(PointerEventData&) override { _journal.add(_tag, "drop"); }
    void OnScroll(PointerEventData& d) override {
        _journal.add(_tag, "scroll");
        lastScroll = d.scrollDelta;
    }
    // The delta of the latest scroll, not a sum; zero until one arrives.
    platform::Vector2 lastScroll{0.0f};

private:
    Journal& _journal;
    std::string _tag;
};

class SelectRecorder : public platform::Component,
                       public ISelectHandler,
                       public IDeselectHandler,
                       public IUpdateSelectedHandler,
                       public IMoveHandler,
                       public ISubmitHandler,
                       public ICancelHandler {
public:
    SelectRecorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void OnSelect(BaseEventData&) override { _journal.add(_tag, "select"); }
    void OnDeselect(BaseEventData&) override { _journal.add(_tag, "deselect"); }
    // Repeated calls add repeated "update" entries between the others, which Journal::only can
    // leave out.
    void OnUpdateSelected(BaseEventData&) override { _journal.add(_tag, "update"); }
    void OnMove(AxisEventData& d) override {
        _journal.add(_tag, "move");
        lastMove = d.moveDir;
    }
    void OnSubmit(BaseEventData&) override { _journal.add(_tag, "submit"); }
    void OnCancel(BaseEventData&) override { _journal.add(_tag, "cancel"); }
    // Direction of the latest move. None also stands for no move received yet, so check the
    // journal to tell whether one came.
    MoveDirection lastMove = MoveDirection::None;

private:
    Journal& _journal;
    std::string _tag;
};

}  // namespace uitest
