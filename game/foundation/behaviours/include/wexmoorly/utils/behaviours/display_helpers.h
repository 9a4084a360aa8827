#pragma once
// Display helpers: fitting an interface rectangle to the screen's safe area, and the
// camera's extra depth and normals pictures for effects that read them.
#include "platform/camera/camera.h"
#include "platform/camera/render_texture.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"

#include <memory>
#include <optional>
#include <string>

// Keeps its rectangle inside the part of the screen free of notches and rounded corners.
class SafeArea : public platform::Component {
public:
    // There is no editor in the game: the rectangle is always fitted.
    bool _useInEditor = true;

    void Inject(platform::ui::UiModule& ui) { _ui = &ui; }
    void Start() override;
    void Update(float dt) override;

private:
    void refit(const platform::ui::Rect& safeArea, platform::Vector2 canvasPixels);

    platform::ui::UiModule* _ui = nullptr;
    platform::Weak<platform::ui::RectTransform> safeAreaRect;
    platform::Weak<platform::ui::Canvas> canvas;
    std::optional<platform::ui::Rect> lastSafeArea;
};

// Sets the depth-texture mode of the camera on its object when it wakes.
class CameraDepthTextureMode : public platform::Component {
public:
    platform::DepthTextureMode depthTextureMode = platform::DepthTextureMode::None;

    void Awake() override;
};

// Gives the camera on its object a companion that draws the scene's normals into a texture
// every shader reads as "_CameraNormalsTexture".
class NormalsReplacementShader : public platform::Component {
public:
    static constexpr const char* GlobalTextureName = "_CameraNormalsTexture";
    static constexpr const char* CameraObjectName = "Normals camera";
    static constexpr const char* ReplacementTag = "RenderType";

    std::string normalsShader = platform::NormalsShaderName;
    std::shared_ptr<platform::RenderTexture> renderTexture;

    // The screen's size comes from the interface when there is one.
    void Inject(platform::ShaderGlobals& globals, platform::ui::UiModule* ui) {
        _globals = &globals;
        _ui = ui;
    }
    void Start() override;
    platform::Camera* NormalsCamera() const { return _normalsCamera.Get(); }

private:
    platform::Weak<platform::Camera> camera;   // the one on this object
    platform::Weak<platform::Camera> _normalsCamera;
    platform::ShaderGlobals* _globals = nullptr;
    platform::ui::UiModule* _ui = nullptr;
};
