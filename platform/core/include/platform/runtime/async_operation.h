#pragma once
// Progress of an asynchronous scene load. `Completed` is raised once, when it is done.
#include "platform/signals/event.h"

#include <memory>

namespace platform {

class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    Event<const AsyncOperation&> Completed;
    Event<float> ProgressChanged;

    void SetProgress(float p) {
        if (p == _progress) return;
        _progress = p;
        ProgressChanged(p);
    }
    void Complete() {
        if (_done) return;
        SetProgress(1.0f);
        _done = true;
        Completed(*this);
    }

private:
    float _progress = 0.0f;
    bool _done = false;
};

}  // namespace platform
