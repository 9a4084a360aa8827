/*
 * Checks that a picture written as PNG reads back with the same size and bytes, and that a missing
 * file or malformed picture is refused with a logged error.
 */
#include "platform/render/image.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform::render {
namespace {

namespace fs = std::filesystem;

TEST(Png, RoundTripsEveryPixel) {
    Image image;
    image.width = 3;
    image.height = 2;
    // Red and green differ from pixel to pixel, so swapped pixels show. The last one, i = 5 at (2,
    // 1), has red 200.
    for (int i = 0; i < 6; ++i) image.rgba.insert(image.rgba.end(), {std::uint8_t(i * 40), std::uint8_t(255 - i), 7, 255});
    const fs::path file = fs::temp_directory_path() / "render_png_round_trip" / "picture.png";
    fs::remove_all(file.parent_path());
    ASSERT_TRUE(WritePng(image, file));   // makes the folder too
    const auto read = ReadPng(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, image.rgba);
    EXPECT_EQ(read->Pixel(2, 1)[0], 200);
    fs::remove_all(file.parent_path());
}

TEST(Png, RefusesWhatItCannotReadOrWrite) {
    LogCapture log;
    EXPECT_FALSE(ReadPng(fs::temp_directory_path() / "no_such_picture.png").has_value());
    EXPECT_FALSE(WritePng(Image{}, fs::temp_directory_path() / "empty.png"));
    // A 2 x 2 picture needs 16 bytes at four per pixel; this one has three.
    Image wrongSize{2, 2, std::vector<std::uint8_t>(3, 0)};
    EXPECT_FALSE(WritePng(wrongSize, fs::temp_directory_path() / "short.png"));
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
}  // namespace platform::render
