#pragma once
// A text label: UTF-8 text in the canvas font at a size in canvas units, aligned in the node's
// rectangle, optionally wrapped at its width (lines that do not fit otherwise run over the
// edges). Drawn as one textured quad per visible glyph.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/math/vector2.h"
#include "platform/ui/alignment.h"
#include "platform/ui/graphic.h"

namespace Platform::Ui {

class Fonts;

class Text final : public Graphic {
public:
    static constexpr float DefaultFontSize = 40.0f;

    const std::string& text() const { return _text; }
    /// The canvas hands new characters to the fonts before the next frame is drawn. The text
    /// is copied into the label's own storage, so a text no longer than it held allocates nothing.
    void SetText(std::string_view text);
    /// Room for a text of `length` bytes, so that setting one that long allocates nothing.
    void Reserve(std::size_t length) { _text.reserve(length); }
    float fontSize() const { return _fontSize; }
    /// Canvas units; a size of zero or less draws nothing.
    void SetFontSize(float size);
    Alignment alignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    /// Line height as a multiple of the font size.
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);

    /// The size the text takes unwrapped (the widest line, all lines' height), in canvas
    /// units; zero without fonts.
    Vector2 PreferredSize() const;

    void Draw(Painter& painter, Color color) const override;

    /// For the canvas: the fonts learn new texts once.
    bool needsGlyphs() const { return _needsGlyphs; }
    void RegisterGlyphs(Fonts& fonts) override;

private:
    void Changed();

    std::string _text;
    float _fontSize = DefaultFontSize;
    Alignment _alignment = Alignment::UpperLeft;
    bool _wrap = true;
    float _lineSpacing = 1.0f;
    bool _needsGlyphs = true;
};

} // namespace Platform::Ui
