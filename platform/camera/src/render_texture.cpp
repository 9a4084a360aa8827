/*
 * Raises a render texture's sizes to valid minimums and keeps the shared table of named textures,
 * whose entries stay alive until replaced or removed.
 */
#include "platform/camera/render_texture.h"

#include <algorithm>

namespace platform {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _depthBits(std::max(depthBits, 0)) {}

void ShaderGlobals::SetTexture(std::string name, std::shared_ptr<RenderTexture> texture) {
    if (!texture) {
        if (auto it = _textures.find(name); it != _textures.end()) _textures.erase(it);
        return;
    }
    _textures[std::move(name)] = std::move(texture);
}

std::shared_ptr<RenderTexture> ShaderGlobals::Texture(std::string_view name) const {
    // The map's transparent comparison finds a string_view without building a string.
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

}  // namespace platform
