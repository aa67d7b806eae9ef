/*
 * Builds textures from a simple gradient and checks their size, their pixels and the saved file.
 * The maker is given gradient, size and type when it is made; Generate draws the image, and
 * SaveUnder writes that same image to a folder.
 */
#include "editor/tools/gradient_texture_maker.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace {

using Size = GradientTextureMaker::Size;
using Type = GradientTextureMaker::Type;

// Running from black to white makes a pixel's red value show how far along the gradient it was
// taken.
Platform::Gradient BlackToWhite() {
    return Platform::Gradient({{Platform::Color(0, 0, 0, 1), 0.0f}, {Platform::Color(1, 1, 1, 1), 1.0f}}, {});
}

TEST(GradientTextureMakerTest, SizesAndShapes) {
    EXPECT_EQ(GradientTextureMaker::GetSize(Size::Size_128), 128);
    EXPECT_EQ(GradientTextureMaker::GetSize(Size::Size_16), 16);
    // A value outside the enum falls back to 16.
    EXPECT_EQ(GradientTextureMaker::GetSize(static_cast<Size>(42)), 16);
    struct Case {
        Type type;
        int width, height;
    };
    for (const Case& c : {Case{Type::HorisontalLine, 32, 8}, Case{Type::VerticalLine, 8, 32},
                          Case{Type::HorisontalSquare, 32, 32}, Case{Type::VerticalLSquare, 32, 32}}) {
        const Platform::Image texture = GradientTextureMaker(BlackToWhite(), Size::Size_32, c.type).Generate();
        EXPECT_EQ(texture.width(), c.width);
        EXPECT_EQ(texture.height(), c.height);
    }
}

// Past the first row only the rising order is checked, not exact values, so the test does not
// depend on where in a row the gradient is sampled.
TEST(GradientTextureMakerTest, AVerticalLineHasOneColourPerRowRisingAlongTheGradient) {
    const Platform::Image texture = GradientTextureMaker(BlackToWhite(), Size::Size_32, Type::VerticalLine).Generate();
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 1; x < texture.width(); ++x) EXPECT_EQ(texture.At(x, y), texture.At(0, y)) << x << ", " << y;
    EXPECT_EQ(texture.At(0, 0).r, 0);
    EXPECT_GT(texture.At(0, 31).r, texture.At(0, 16).r);
    EXPECT_GT(texture.At(0, 16).r, texture.At(0, 0).r);
}

// Type 7 matches no shape, yet the result is still a 16 by 16 square, equal to a newly made image.
TEST(GradientTextureMakerTest, AnUnknownTypeLeavesTheTextureBlank) {
    const Platform::Image texture =
        GradientTextureMaker(BlackToWhite(), Size::Size_16, static_cast<Type>(7)).Generate();
    EXPECT_EQ(texture, Platform::Image(16, 16));
}

TEST(GradientTextureMakerTest, SavesAPngInsideTheFolderOnly) {
    TestSupport::TemporaryFolder folder;
    const GradientTextureMaker maker(BlackToWhite(), Size::Size_64, Type::HorisontalLine);
    const std::filesystem::path written = maker.SaveUnder(folder.Path(), "Fade");
    // PNG is lossless, so the file must match a second Generate exactly.
    EXPECT_EQ(Platform::ReadImage(written), maker.Generate());
    EXPECT_THROW(maker.SaveUnder(folder.Path(), "../Fade"), std::invalid_argument);
}

} // namespace
