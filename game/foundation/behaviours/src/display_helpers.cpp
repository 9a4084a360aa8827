#include "wexmoorly/utils/behaviours/display_helpers.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_module.h"

void SafeArea::Start() {
    safeAreaRect = GetComponent<platform::ui::RectTransform>();
    canvas = Object().GetComponentInParent<platform::ui::Canvas>();
}

void SafeArea::Update(float dt) {
    // Polled: the safe area only moves with the screen (turning the device, a new window
    // size), and a comparison a frame is cheaper than tracking every change of size.
    platform::ui::Canvas* root = canvas.Get();
    if (!root || !safeAreaRect) return;
    const platform::ui::Rect area = _ui->SafeArea();
    if (lastSafeArea && *lastSafeArea == area) return;
    const auto* canvasRect = root->GetComponent<platform::ui::RectTransform>();
    const auto pixels = canvasRect ? canvasRect->ScreenRect() : std::nullopt;
    // A canvas of no size yet (before its first layout) has nothing to divide by; the fit
    // waits for a frame where it has one.
    if (!pixels || !(pixels->size.x > 0.0f && pixels->size.y > 0.0f)) return;
    lastSafeArea = area;
    refit(area, pixels->size);
}

void SafeArea::refit(const platform::ui::Rect& area, platform::Vector2 canvasPixels) {
    platform::ui::RectTransform* rect = safeAreaRect.Get();
    // Screen pixels run top-down, anchors bottom-up.
    const float bottom = canvasPixels.y - area.Max().y;
    const float top = canvasPixels.y - area.min.y;
    rect->SetAnchors({area.min.x / canvasPixels.x, bottom / canvasPixels.y},
                     {area.Max().x / canvasPixels.x, top / canvasPixels.y});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

void CameraDepthTextureMode::Awake() {
    auto* camera = GetComponent<platform::Camera>();
    if (!camera) {
        platform::Log::Error("ERROR#bhv50nocamera; name = {}", Object().Name());
        return;
    }
    camera->SetDepthTextureMode(depthTextureMode);
}

void NormalsReplacementShader::Start() {
    camera = GetComponent<platform::Camera>();
    platform::Camera* own = camera.Get();
    if (!own) {
        platform::Log::Error("ERROR#bhv51nocamera; name = {}", Object().Name());
        return;
    }
    // The camera draws the screen, or its own target when it has one.
    platform::Vector2 pixels = platform::ui::layout::DefaultScreenSize;
    if (const auto& target = own->TargetTexture())
        pixels = {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
    else if (_ui)
        pixels = _ui->ScreenSize();
    renderTexture = std::make_shared<platform::RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y), 24);
    renderTexture->SetName(GlobalTextureName);
    _globals->SetTexture(GlobalTextureName, renderTexture);

    platform::SceneObject& child = Object().CreateChild(CameraObjectName);
    auto& normals = child.AddComponent<platform::Camera>();
    normals.CopyFrom(*own);
    normals.SetTargetTexture(renderTexture);
    normals.SetReplacementShader(normalsShader, ReplacementTag);
    normals.SetDepth(own->Depth() - 1.0f);
    _normalsCamera = &normals;
}
