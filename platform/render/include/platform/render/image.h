#pragma once
// An RGBA8 picture with the first row at the top, as PNG files and screenshots hold it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform::render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;   // width * height * 4 bytes, row by row from the top

    bool Empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// Writes a PNG; false with a logged error when the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& path);
// Reads a PNG as RGBA8; nullopt with a logged error when it is missing or not a PNG.
std::optional<Image> ReadPng(const std::filesystem::path& path);

}  // namespace platform::render
