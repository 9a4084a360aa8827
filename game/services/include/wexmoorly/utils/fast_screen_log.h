#pragma once
// A keyed on-screen log for developers: the latest text of each key, drawn at the bottom
// centre, red in the physics step it was written in and green after. Nothing in the game
// writes to it; a developer's probe does: engine.Module<FastScreenLog>()->Log("dig", value).
#include "game/services/gui_readout.h"
#include "platform/runtime/engine_module.h"
#include "platform/scene/component.h"
#include "platform/signals/connection.h"
#include "platform/ui/immediate_gui.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
class Engine;
}

namespace Wexmoorly::Utils {

class FastScreenLogDisplay final : public GuiReadout {
public:
    struct LogCont {
        std::string Log = "Log";
        bool UpdatedOnCurrentFrame = true;
    };

    void FixedUpdate(float dt) override;

    void SetLog(const std::string& key, std::string log);
    // Entries in the order their keys first came.
    const std::vector<std::pair<std::string, LogCont>>& Entries() const { return _logConts; }

private:
    void onGui(platform::ui::ImmediateGui& gui) override;

    std::vector<std::pair<std::string, LogCont>> _logConts;
};

// One per engine (an engine module), so each run's log is its own.
class FastScreenLog final : public platform::EngineModule {
public:
    explicit FastScreenLog(platform::Engine& engine) : _engine(engine) {}

    bool Activated = true;

    void Log(const std::string& key, const std::string& log);
    void Log(const std::string& key, const char* log) { Log(key, std::string(log ? log : "null")); }
    // The object's text; a missing object logs as "null".
    template <typename T>
    void Log(const std::string& key, const T* object) {
        if (!Activated) return;
        Log(key, object ? fmt::format("{}", *object) : std::string("null"));
    }

    // The display, once something was logged (and while it exists).
    FastScreenLogDisplay* Display() const { return _fastScreenLogDisplay.Get(); }

private:
    platform::Engine& _engine;
    platform::Weak<FastScreenLogDisplay> _fastScreenLogDisplay;
};

}  // namespace Wexmoorly::Utils
