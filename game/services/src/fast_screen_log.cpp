/*
 * Shows the latest text for each key on screen, in red if it was written since the last fixed step
 * and in green otherwise. FastScreenLog::Log makes the display on first use and hands it each
 * text; FixedUpdate clears the marks that SetLog sets and onGui reads.
 */
#include "wexmoorly/utils/fast_screen_log.h"

#include "game/services/diagnostics.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace Wexmoorly::Utils {

void FastScreenLogDisplay::FixedUpdate(float) {
    for (auto& entry : _logConts) entry.second.UpdatedOnCurrentFrame = false;
}

void FastScreenLogDisplay::SetLog(const std::string& key, std::string log) {
    // A linear search keeps the entries in the order their keys first appeared.
    auto it = std::find_if(_logConts.begin(), _logConts.end(), [&](const auto& e) { return e.first == key; });
    if (it == _logConts.end()) {
        _logConts.emplace_back(key, LogCont{});
        // Adding an entry can invalidate iterators, so the position is taken afresh.
        it = _logConts.end() - 1;
    }
    it->second.Log = std::move(log);
    it->second.UpdatedOnCurrentFrame = true;
}

void FastScreenLogDisplay::onGui(platform::ui::ImmediateGui& gui) {
    const int fontSize = static_cast<int>(gui.ScreenSize().y) / 50;
    using platform::ui::TextAnchor;
    const platform::ui::GuiStyle green{TextAnchor::LowerCenter, fontSize, {0.0f, 1.0f, 0.0f, 1.0f}};
    const platform::ui::GuiStyle red{TextAnchor::LowerCenter, fontSize, {1.0f, 0.0f, 0.0f, 1.0f}};
    const platform::ui::Rect screen{{0.0f, 0.0f}, gui.ScreenSize()};
    for (const auto& [key, cont] : _logConts)
        DrawOutlined(gui, screen, key + ": " + cont.Log, cont.UpdatedOnCurrentFrame ? red : green);
}

void FastScreenLog::Log(const std::string& key, const std::string& log) {
    if (!Activated) return;
    if (!_fastScreenLogDisplay) {
        // In the persistent scene the display and its entries outlast scene loads.
        platform::SceneObject& holder = _engine.PersistentScene().CreateObject("FastScreenLog");
        _fastScreenLogDisplay = &holder.AddComponent<FastScreenLogDisplay>();
    }
    _fastScreenLogDisplay->SetLog(key, log);
}

}  // namespace Wexmoorly::Utils
