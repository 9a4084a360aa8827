#pragma once
// A picture a camera draws into instead of the screen, and the module that publishes such
// pictures to every shader under a name. Headless runs keep only the description; the
// renderer gives each texture its storage when it first draws into it.
#include "platform/runtime/engine_module.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class RenderTexture {
public:
    // Sides below 1 are raised to 1: a camera of no size still gets a valid target.
    RenderTexture(int width, int height, int depthBits);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Bits of the depth buffer that comes with it (0: none).
    int DepthBits() const { return _depthBits; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    int _width;
    int _height;
    int _depthBits;
    std::string _name;
};

// Textures every shader can read by name ("_CameraNormalsTexture").
class ShaderGlobals final : public EngineModule {
public:
    // A null texture removes the name.
    void SetTexture(std::string name, std::shared_ptr<RenderTexture> texture);
    std::shared_ptr<RenderTexture> Texture(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> _textures;
};

}  // namespace platform
