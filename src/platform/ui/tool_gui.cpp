/*
 * Wraps ImGui calls for windows, widgets and background drawing, converting points from y up to
 * ImGui's y down and colours to its formats. Window and widget calls act on ImGui's current
 * window, so they belong between a Begin call and its End. The shape and text drawing calls go to
 * the background draw list instead, and are cut by the clips pushed there. Button and Tooltip read
 * the state of the last widget, which makes the order of calls matter.
 */
#include "platform/ui/tool_gui.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace Platform::Ui::ToolGui {

namespace {

// NoSavedSettings keeps ImGui from storing a place for these windows, since the code sets it on
// each call.
constexpr ImGuiWindowFlags FixedWindowFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                              ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                              ImGuiWindowFlags_NoBringToFrontOnFocus;
constexpr ImGuiWindowFlags FloatingWindowFlags = FixedWindowFlags | ImGuiWindowFlags_AlwaysAutoResize;
/// How much lighter a button is while hovered and while held.
constexpr float HoveredLift = 0.12f;
constexpr float ActiveLift = 0.22f;
constexpr float SelectedBorder = 2.0f;
constexpr ImU32 SelectedBorderColor = IM_COL32(255, 255, 255, 230);

ImVec4 ToImVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
ImU32 ToImU32(Color color) { return ImGui::ColorConvertFloat4ToU32(ToImVec4(color)); }
// Adds `lift` to each colour channel, stopping at 1, and keeps alpha: 0.95 lifted by 0.12 becomes
// 1.
Color Lifted(Color color, float lift) {
    return {std::min(1.0f, color.r + lift), std::min(1.0f, color.g + lift), std::min(1.0f, color.b + lift), color.a};
}

// ImGui counts y down from the top.
ImVec2 TopLeft(Vector2 bottomLeftPoint) {
    // On a display 1080 high, y 100 becomes 980.
    return {bottomLeftPoint.x, ImGui::GetIO().DisplaySize.y - bottomLeftPoint.y};
}

ImDrawList& Background() { return *ImGui::GetBackgroundDrawList(); }

} // namespace

Vector2 DisplaySize() {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

bool BeginFixedWindow(const char* id, Vector2 bottomLeft, Vector2 size, float backgroundAlpha) {
    // ImGui places a window by its top-left corner, so the height is added before the flip: bottom
    // 100 and height 300 on a 1080 display give 680.
    ImGui::SetNextWindowPos(TopLeft({bottomLeft.x, bottomLeft.y + size.y}));
    ImGui::SetNextWindowSize({size.x, size.y});
    ImGui::SetNextWindowBgAlpha(backgroundAlpha);
    return ImGui::Begin(id, nullptr, FixedWindowFlags);
}

bool BeginFloatingWindow(const char* id, Vector2 leftCenter, float backgroundAlpha) {
    // The pivot {0, 0.5} puts the middle of the window's left edge at the point, so the window
    // stays centred whatever height its contents give it.
    ImGui::SetNextWindowPos(TopLeft(leftCenter), ImGuiCond_Always, {0.0f, 0.5f});
    ImGui::SetNextWindowBgAlpha(backgroundAlpha);
    return ImGui::Begin(id, nullptr, FloatingWindowFlags);
}

void EndWindow() { ImGui::End(); }

bool Slider(const char* label, float& value, float min, float max) {
    // ImGui also rounds an edited value to the format, so a drag yields steps of 0.01.
    return ImGui::SliderFloat(label, &value, min, max, "%.2f");
}

ItemEvents Button(std::string_view label, Vector2 size, const ButtonStyle& style) {
    // ImGui needs a null-terminated label, which a string_view does not promise.
    const std::string text(label);
    int colors = 0;
    // With a transparent colour nothing is pushed, and `colors` stays 0 so that the pop at the end
    // matches.
    if (style.color.a > 0.0f) {
        ImGui::PushStyleColor(ImGuiCol_Button, ToImVec4(style.color));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImVec4(Lifted(style.color, HoveredLift)));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToImVec4(Lifted(style.color, ActiveLift)));
        colors = 3;
    }
    ImGui::BeginDisabled(!style.enabled);
    ItemEvents events;
    events.clicked = ImGui::Button(text.c_str(), {size.x, size.y});
    // These queries refer to the last item, so no other widget may come between the button and
    // them.
    events.pressed = ImGui::IsItemActivated();
    // Also true when the pointer is let go outside the button, where `clicked` stays false.
    events.released = ImGui::IsItemDeactivated();
    // Hovering is reported for a disabled button as well.
    events.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
    ImGui::EndDisabled();
    if (style.selected)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), SelectedBorderColor,
                                            ImGui::GetStyle().FrameRounding, 0, SelectedBorder);
    ImGui::PopStyleColor(colors);
    return events;
}

void Tooltip(std::string_view text) {
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    const std::string line(text);
    // The "%s" keeps percent signs in the text from being read as formats.
    ImGui::SetTooltip("%s", line.c_str());
}

void SameLine() { ImGui::SameLine(); }

// Takes the end pointer, so the text needs neither a copy nor a terminator.
void Text(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

void TextColored(Color color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(color));
    Text(text);
    ImGui::PopStyleColor();
}

void TextWrapped(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(color));
    ImGui::PushTextWrapPos(0.0f);
    Text(text);
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void Separator() { ImGui::Separator(); }

void BeginScrollArea(const char* id, float height) { ImGui::BeginChild(id, {0.0f, height}, false); }

void EndScrollArea() { ImGui::EndChild(); }

bool BeginModal(const char* title, bool shown) {
    // Opened only when not open yet, so an open popup is not reopened on each frame.
    if (shown && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings))
        return false;
    // A popup can only be closed between its begin and end, so it is begun once more to close it.
    // EndPopup is called here because the caller gets false and skips EndModal.
    if (!shown) {
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
        return false;
    }
    return true;
}

void EndModal() { ImGui::EndPopup(); }

void PushClip(Vector2 bottomLeft, Vector2 size) {
    const ImVec2 min = TopLeft({bottomLeft.x, bottomLeft.y + size.y});
    // The last argument intersects the new clip with the current one, so a nested clip can only
    // narrow the area.
    Background().PushClipRect(min, {min.x + size.x, min.y + size.y}, true);
}

void PopClip() { Background().PopClipRect(); }

void FillRect(Vector2 center, Vector2 size, Color color) {
    // Only the centre is flipped, as the half sizes reach equally far both ways: centre (100, 100)
    // and size 40 by 20 on a 1080 display span (80, 970) to (120, 990).
    const ImVec2 c = TopLeft(center);
    Background().AddRectFilled({c.x - size.x * 0.5f, c.y - size.y * 0.5f}, {c.x + size.x * 0.5f, c.y + size.y * 0.5f},
                               ToImU32(color));
}

void OutlineRect(Vector2 center, Vector2 size, Color color, float thickness) {
    const ImVec2 c = TopLeft(center);
    Background().AddRect({c.x - size.x * 0.5f, c.y - size.y * 0.5f}, {c.x + size.x * 0.5f, c.y + size.y * 0.5f},
                         ToImU32(color), 0.0f, 0, thickness);
}

void DrawText(Vector2 topLeft, Color color, std::string_view text) {
    Background().AddText(TopLeft(topLeft), ToImU32(color), text.data(), text.data() + text.size());
}

void DrawTextCentered(Vector2 center, Color color, std::string_view text) {
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    // Still y up here, so half the height is added: text of 60 by 20 around (100, 100) starts at
    // (70, 110), and DrawText does the flip.
    DrawText({center.x - size.x * 0.5f, center.y + size.y * 0.5f}, color, text);
}

bool WantsPointer() { return ImGui::GetIO().WantCaptureMouse; }

} // namespace Platform::Ui::ToolGui
