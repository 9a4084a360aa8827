#pragma once
// The root of an interface tree. A screen-space canvas covers the screen and scales its
// units to pixels, either one to one (times a constant factor) or from a reference
// resolution. A world-space canvas stands in the scene at its transform, sized by its
// rect component, and is seen and hit-tested through its camera.
//
// Live canvases register with the UI module while they are enabled. A canvas under
// another canvas is an ordinary element of the outer one.
#include "platform/camera/camera.h"
#include "platform/ui/element_parts.h"
#include "platform/scene/weak.h"
#include "platform/ui/ui_module.h"  // its Inject resolves the module by type

namespace platform::ui {

class UiModule;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public ElementPart {
public:
    void AddTo(ElementParts& parts) const override {
        if (!parts.canvas) parts.canvas = this;
    }

    RenderMode Mode() const { return _mode; }
    void SetRenderMode(RenderMode mode) { _mode = mode; }
    bool IsWorldSpace() const { return _mode == RenderMode::WorldSpace; }

    // Higher orders are drawn later (on top) and hit first; screen-space canvases are
    // always above world-space ones.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Scaling of screen-space canvases. With a reference resolution (both sides > 0) the
    // factor follows the screen: width ratio and height ratio blended in log space by
    // `match` (0: width only, 1: height only). Without one, the constant factor is used.
    void SetReferenceResolution(Vector2 resolution, float match = 0.5f);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    float MatchWidthOrHeight() const { return _match; }
    void SetConstantScaleFactor(float factor);
    float ScaleFactor(Vector2 screenSize) const;

    // World-space canvases: the camera they are hit-tested through (none: not hit).
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = Weak<Camera>(camera); }

    // No canvas above it: it starts a tree of its own.
    bool IsRootCanvas() const;

    // The interface module it is drawn and hit-tested by while enabled.
    void Inject(UiModule& ui) { _ui = &ui; }
    void OnEnable() override;
    void OnDisable() override;

private:
    UiModule* _ui = nullptr;   // injected
    RenderMode _mode = RenderMode::ScreenSpace;
    int _sortingOrder = 0;
    Vector2 _referenceResolution{0.0f};
    float _match = 0.5f;
    float _constantScale = 1.0f;
    Weak<Camera> _worldCamera;
    UiModule* _registeredWith = nullptr;
};

}  // namespace platform::ui
