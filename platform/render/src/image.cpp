/*
 * Saves and loads pictures as tightly packed RGBA bytes through the stb libraries. Both functions
 * report failure in the log and by their return value.
 */
#include "platform/render/image.h"

#include "platform/runtime/log.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform::render {

bool WritePng(const Image& image, const std::filesystem::path& path) {
    // The byte count must match the size exactly, 24 bytes for 2 by 3 pixels, because the writer
    // trusts width and height and would read past a shorter buffer.
    if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("ERROR#png: no picture to write to {}", path.string());
        return false;
    }
    std::error_code ec;
    // An error here is not reported on its own; if the folder is really missing, the write below
    // fails and logs it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        Log::Error("ERROR#png: cannot write {}", path.string());
        return false;
    }
    return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the copy below can count four bytes
    // per pixel; `channels` receives the file's own number.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Log::Error("ERROR#png: cannot read {}: {}", path.string(), stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace platform::render
