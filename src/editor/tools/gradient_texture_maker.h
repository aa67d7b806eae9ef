#pragma once
// A small authoring utility: a texture filled from a colour gradient, as a line (n × 8 or 8 × n)
// or a square (n × n), n one of the sizes below. Generate writes the pixels; SaveUnder writes
// them as a PNG in a folder (the designer data folder, say).

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/animation/gradient.h"
#include "platform/render/image.h"

class GradientTextureMaker {
public:
    enum class Size : std::int32_t { Size_16, Size_32, Size_64, Size_128, Size_256, Size_512, Size_1024 };
    enum class Type : std::int32_t { HorisontalLine, VerticalLine, HorisontalSquare, VerticalLSquare };

    /// The short side of a line texture.
    static constexpr int SmallSideSize = 8;

    GradientTextureMaker() = default;
    GradientTextureMaker(Platform::Gradient gradient, Size size, Type type)
        : _gradient(std::move(gradient)), _size(size), _type(type) {}

    /// 32 … 1024 for Size_32 … Size_1024; 16 for Size_16 and any other value.
    static int GetSize(Size size);
    /// A blank texture of the type's shape for side n; a type outside the list gives n × n.
    Platform::Image GetTexture(int n) const;
    /// The texture with, for each i of 0 … n − 1, the gradient's colour at i ÷ n along its long
    /// side; a type outside the list returns the blank texture.
    Platform::Image Generate() const;
    /// Generates and writes <folder>/<name>.png; throws std::invalid_argument for a name that is
    /// not a plain file name and std::runtime_error when the file cannot be written.
    std::filesystem::path SaveUnder(const std::filesystem::path& folder, std::string_view name) const;

private:
    Platform::Gradient _gradient;
    Size _size = Size::Size_16;
    Type _type = Type::HorisontalLine;
};
