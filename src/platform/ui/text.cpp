/*
 * Breaks a label's text into lines and turns its characters into quads placed by the node's
 * transform. The setters that call Changed mark the glyphs as pending and tell the canvas and the
 * node; RegisterGlyphs then passes the text to the fonts. PreferredSize and Draw both walk the
 * text with a LineCursor, so they share the rules for line breaks, but PreferredSize never wraps.
 * Layout runs in the node's local space with y up, while ImGui's glyph offsets count down from the
 * top of the line.
 */
#include "platform/ui/text.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>

#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/node.h"
#include "platform/ui/painter.h"

namespace Platform::Ui {

namespace {

// Splits a text into the lines it is drawn in: at line breaks and, when wrapping, where
// ImGui's word wrap breaks them. A wrapped line drops the blanks it was broken at.
class LineCursor {
public:
    // Keeps pointers into `text` and a reference to `font`, so both must outlive the cursor. At
    // size 40, a font with FontSize 20 gives a scale of 2.
    LineCursor(const ImFont& font, float size, float wrapWidth, std::string_view text)
        : _font(font), _scale(size / font.FontSize), _wrapWidth(wrapWidth), _at(text.data()),
          _end(text.data() + text.size()) {}

    // Gives the next line as a range inside the text, or false at the end. An empty text has no
    // lines, "a\n" has one, and "a\n\nb" has three, the middle one empty.
    bool Next(const char*& begin, const char*& end) {
        if (_at >= _end) return false;
        const char* hardEnd = static_cast<const char*>(std::memchr(_at, '\n', static_cast<std::size_t>(_end - _at)));
        if (!hardEnd) hardEnd = _end;
        const char* lineEnd = hardEnd;
        if (_wrapWidth > 0.0f) {
            lineEnd = _font.CalcWordWrapPositionA(_scale, _at, hardEnd, _wrapWidth);
            // A break at `_at` itself would leave the cursor in place and the callers' loops would
            // not end. An empty line is exempt, as its line break still moves the cursor on.
            if (lineEnd <= _at && _at < hardEnd) lineEnd = _at + CharLength(_at); // at least a character a line
        }
        begin = _at;
        end = lineEnd;
        while (end > begin && (end[-1] == ' ' || end[-1] == '\r')) --end;
        _at = lineEnd;
        if (_at == hardEnd) {
            if (_at < _end) ++_at; // past the line break
        } else {
            while (_at < hardEnd && *_at == ' ') ++_at;
        }
        return true;
    }

private:
    // At least 1, so a decoder result of 0 still moves the cursor.
    int CharLength(const char* at) const {
        unsigned int codepoint = 0;
        return std::max(1, ImTextCharFromUtf8(&codepoint, at, _end));
    }

    const ImFont& _font;
    float _scale;
    float _wrapWidth;
    const char* _at;
    const char* _end;
};

float LineWidth(const ImFont& font, float size, const char* begin, const char* end) {
    return font.CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x;
}

// Null while the node has no canvas; callers then measure zero or draw nothing.
const Fonts* FontsOf(const Node& node) {
    const Canvas* canvas = node.canvas();
    return canvas ? canvas->fonts() : nullptr;
}

} // namespace

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text.assign(text);
    Changed();
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    Changed();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

// The flag stays set until RegisterGlyphs runs, so a text changed while its node has no canvas is
// still pending later.
void Text::Changed() {
    _needsGlyphs = true;
    if (Canvas* canvas = node().canvas()) canvas->TextsChanged();
    node().ContentChanged();
}

void Text::RegisterGlyphs(Fonts& fonts) {
    if (!_needsGlyphs) return;
    fonts.RequireText(_text);
    _needsGlyphs = false;
}

Vector2 Text::PreferredSize() const {
    const Fonts* fonts = FontsOf(node());
    if (!fonts || _fontSize <= 0.0f) return Vector2::zero();
    const ImFont& font = fonts->canvasFont();
    LineCursor lines(font, _fontSize, 0.0f, _text);
    const char* begin = nullptr;
    const char* end = nullptr;
    float width = 0.0f;
    int count = 0;
    while (lines.Next(begin, end)) {
        width = std::max(width, LineWidth(font, _fontSize, begin, end));
        ++count;
    }
    // Two lines at size 40 with spacing 1.5 give a height of 120.
    return {width, static_cast<float>(count) * _fontSize * _lineSpacing};
}

void Text::Draw(Painter& painter, Color color) const {
    const Fonts* fonts = FontsOf(node());
    if (!fonts || _fontSize <= 0.0f || _text.empty()) return;
    const ImFont& font = fonts->canvasFont();
    const float scale = _fontSize / font.FontSize;
    const Rect& rect = node().rect();
    const Affine2D& toScreen = node().localToScreen();
    const float wrapWidth = _wrap ? rect.width() : 0.0f;
    const float lineHeight = _fontSize * _lineSpacing;

    const char* begin = nullptr;
    const char* end = nullptr;
    int lineCount = 0;
    // The lines are counted in a first pass, because the vertical alignment needs the height of
    // the whole block before the first line can be placed. Both passes must use the same wrap
    // width.
    for (LineCursor counter(font, _fontSize, wrapWidth, _text); counter.Next(begin, end);) ++lineCount;

    const Vector2 align = FreeSpaceFractions(_alignment);
    // Distance from the rectangle's top to the text. With height 100, two lines of 40 and a
    // fraction of 0.5 it is 10; for text taller than the rectangle it turns negative, and the text
    // runs over the top.
    const float textTop = align.y * (rect.height() - static_cast<float>(lineCount) * lineHeight);
    LineCursor lines(font, _fontSize, wrapWidth, _text);
    for (int line = 0; lines.Next(begin, end); ++line) {
        float penX = rect.min.x + align.x * (rect.width() - LineWidth(font, _fontSize, begin, end));
        const float lineTop = rect.max().y - textTop - static_cast<float>(line) * lineHeight;
        const char* at = begin;
        while (at < end) {
            unsigned int codepoint = 0;
            int length = ImTextCharFromUtf8(&codepoint, at, end);
            if (length <= 0) break;
            at += length;
            const ImFontGlyph* glyph = font.FindGlyph(static_cast<ImWchar>(codepoint));
            if (!glyph) continue;
            if (glyph->Visible) {
                const float left = penX + glyph->X0 * scale;
                const float right = penX + glyph->X1 * scale;
                // Y0 and Y1 grow downwards, so they are subtracted: a Y0 of 5 at scale 2 puts the
                // top edge 10 units below lineTop.
                const float top = lineTop - glyph->Y0 * scale;
                const float bottom = lineTop - glyph->Y1 * scale;
                const std::array<UiVertex, 4> quad = {
                    UiVertex{toScreen.TransformPoint({left, bottom}), {glyph->U0, glyph->V1}},
                    UiVertex{toScreen.TransformPoint({right, bottom}), {glyph->U1, glyph->V1}},
                    UiVertex{toScreen.TransformPoint({right, top}), {glyph->U1, glyph->V0}},
                    UiVertex{toScreen.TransformPoint({left, top}), {glyph->U0, glyph->V0}},
                };
                painter.Quad(0, quad, color);
            }
            // Outside the visibility check, so that blanks move the pen too.
            penX += glyph->AdvanceX * scale;
        }
    }
}

} // namespace Platform::Ui
