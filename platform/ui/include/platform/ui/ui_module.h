#pragma once
// The interface's engine module: the screen size, the live canvases and the pointer
// dispatcher. Add it before the first scene starts (canvases register as they are
// enabled) and after the device input module, so pointer reports queued while input is
// polled are delivered in the same frame:
//
//   auto& ui = engine.AddModule<ui::UiModule>(engine);
//   ui.SetScreenSize({1920, 1080});                 // the renderer, from the window
//
// Headless runs keep the default screen of 1280 x 720.
#include "platform/runtime/engine_module.h"
#include "platform/scene/weak.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

#include <optional>
#include <vector>

namespace platform {
class Engine;
class Component;
}

namespace platform::ui {

class Canvas;

class UiModule : public EngineModule {
public:
    explicit UiModule(Engine& engine);

    Vector2 ScreenSize() const { return _screenSize; }
    // Both sides must be positive; anything else is refused with an error log.
    void SetScreenSize(Vector2 size);
    // The part of the screen clear of notches and rounded corners, in screen pixels (top-left
    // origin, y down). The whole screen until a device reports one.
    Rect SafeArea() const { return _safeArea ? *_safeArea : Rect{Vector2{0.0f}, _screenSize}; }
    // Kept within the screen; an empty area is refused with an error log.
    void SetSafeArea(Rect area);
    void ResetSafeArea() { _safeArea.reset(); }

    EventSystem& Events() { return _events; }

    // Live, enabled root canvases in draw order: world-space before screen-space, then by
    // sorting order, then the active scene before the persistent one, then hierarchy order.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Every active element of those canvases in draw order (parents before children,
    // siblings by index). For hit-testing (`hitsOnly`) the items carry no world corners.
    void Walk(const DrawVisitor& visit, bool hitsOnly = false) const;
    std::vector<DrawItem> DrawList() const;

    // The top-most element with a raycast target under a screen point: screen-space
    // canvases first, then world-space canvases through their cameras (nearest first).
    RaycastResult Raycast(Vector2 screenPoint) const;

    // Delivers the pointer reports queued during input polling.
    void OnPollInput() override;

    // Called by canvases as they are enabled and disabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    Engine& _engine;
    Vector2 _screenSize = layout::DefaultScreenSize;
    std::optional<Rect> _safeArea;
    EventSystem _events;
    std::vector<Weak<Canvas>> _canvases;
};

}  // namespace platform::ui
