#pragma once
// Runs the started routines at their stages of the frame.
#include "platform/runtime/routine.h"
#include "platform/runtime/time.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Component;

struct RoutineState {
    std::string name;
    Component* owner = nullptr;     // cleared when the routine is stopped
    Routine::Handle root;
    bool cancelled = false;
    bool running = false;           // being resumed right now

    bool Running() const { return !cancelled && root && !root.done(); }
    void Cancel() { cancelled = true; owner = nullptr; }
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();

    std::shared_ptr<RoutineState> Start(Component* owner, std::string name, Routine routine);
    void ResumeFrameStage();        // next-frame, delays and conditions
    void ResumeEndOfFrame();
    size_t Count() const { return _states.size(); }

    // Used by the awaitables to stamp their wait.
    const Time& Clock() const { return _time; }
    void NoteEndOfFrameWait() { ++_endOfFrameWaits; }

private:
    void resume(RoutineState& state, bool endOfFrame);
    bool due(const RoutineWait& wait, bool endOfFrame) const;
    void sweep();
    static void destroyChain(Routine::Handle root);

    const Time& _time;
    std::vector<std::shared_ptr<RoutineState>> _states;
    size_t _endOfFrameWaits = 0;   // routines that began an end-of-frame wait since the last pass
};

}  // namespace platform
