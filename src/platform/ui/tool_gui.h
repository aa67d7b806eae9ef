#pragma once
// Immediate-mode widgets for the development tools (the level editor's toolbar, popups and
// grids), drawn in the UI phase's ImGui frame through a tool window (Host::AddToolWindow). The
// calls are ImGui's, with the engine's conventions: positions are screen points from the bottom
// left, colours are Platform::Color. Main thread only, inside the frame.

#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector2.h"

namespace Platform::Ui::ToolGui {

/// What the pointer did to the last widget this frame.
struct ItemEvents {
    /// A completed click.
    bool clicked = false;
    /// The pointer went down on it.
    bool pressed = false;
    /// The pointer went up after it was pressed.
    bool released = false;
    bool hovered = false;
};

struct ButtonStyle {
    /// The button's face; the theme's when transparent.
    Color color = Color::clear();
    /// Drawn dimmed and takes no pointer.
    bool enabled = true;
    /// Drawn with a bright border (a selected tool, a marked level).
    bool selected = false;
};

/// The screen's size in points.
Vector2 DisplaySize();

/// A window without title, border or scrolling at a fixed place: its bottom-left corner and its
/// size in points. Returns whether its contents are drawn; call EndWindow either way.
bool BeginFixedWindow(const char* id, Vector2 bottomLeft, Vector2 size, float backgroundAlpha = 0.9f);
/// A window as above that takes the size of its contents, placed with its left edge at x and
/// its vertical centre at y.
bool BeginFloatingWindow(const char* id, Vector2 leftCenter, float backgroundAlpha = 0.8f);
void EndWindow();

/// A button of that size (zero: fitted to its label).
ItemEvents Button(std::string_view label, Vector2 size = {}, const ButtonStyle& style = {});
/// Shows `text` beside the pointer while it rests on the last widget.
void Tooltip(std::string_view text);
void SameLine();
void Text(std::string_view text);
void TextColored(Color color, std::string_view text);
/// Text wrapped at the window's right edge.
void TextWrapped(std::string_view text, Color color = Color::white());
void Separator();
/// A labelled slider of `value` between `min` and `max` (the window's width); true when the
/// pointer changed the value this frame.
bool Slider(const char* label, float& value, float min, float max);
/// A scrolling area of that height inside the window (width: the window's); call EndScrollArea.
void BeginScrollArea(const char* id, float height);
void EndScrollArea();

/// A modal popup, shown while `shown` is true (it opens and closes with it). Returns whether
/// its contents are drawn; then call EndModal.
bool BeginModal(const char* title, bool shown);
void EndModal();

/// Drawing under every window (background) or over them (foreground), clipped to `clip`
/// (bottom-left corner and size; zero size: the whole screen).
void PushClip(Vector2 bottomLeft, Vector2 size);
void PopClip();
void FillRect(Vector2 center, Vector2 size, Color color);
void OutlineRect(Vector2 center, Vector2 size, Color color, float thickness = 1.0f);
/// Text with its top-left corner at `topLeft`.
void DrawText(Vector2 topLeft, Color color, std::string_view text);
/// Text centred on `center`.
void DrawTextCentered(Vector2 center, Color color, std::string_view text);

/// True while the tool windows take the pointer (it rests on one, or a popup is open).
bool WantsPointer();

} // namespace Platform::Ui::ToolGui
