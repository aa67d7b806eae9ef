/*
 * Checks that an image saved as PNG reads back equal, and that a path that can't be written or
 * read ends in std::runtime_error.
 */
#include "platform/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/temporary_folder.h"

namespace Platform {
namespace {

TEST(Image, PngKeepsEveryPixelAndTheBottomLeftOrigin) {
    Image image(5, 3, {10, 20, 30, 255});
    // Two different colours in opposite corners: a round trip that flipped an axis or dropped the
    // alpha would no longer compare equal.
    image.At(0, 0) = {255, 0, 0, 255};
    image.At(4, 2) = {0, 0, 255, 128};
    const TestSupport::TemporaryFolder folder("image-test");
    const std::filesystem::path path = folder / "picture.png";
    WritePng(image, path);
    EXPECT_EQ(ReadImage(path), image);
}

TEST(Image, FailuresNameTheFile) {
    Image image(1, 1);
    EXPECT_THROW(WritePng(image, "/no/such/folder/shot.png"), std::runtime_error);
    try {
        ReadImage("/no/such/picture.png");
        FAIL() << "read a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/picture.png"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Platform
