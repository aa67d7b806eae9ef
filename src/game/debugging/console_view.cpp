/*
 * Draws the console window from the text and flags that the view's setters change. Enabling the
 * component registers the drawing callback and disabling it disconnects the callback. Close and
 * "Save replay" leave as signals, while Clear empties the text directly.
 */
#include "game/debugging/console_view.h"

#include "platform/ui/tool_gui.h"
#include "platform/ui/tool_windows.h"

namespace Game::Views::Canvas {

namespace ToolGui = Platform::Ui::ToolGui;

namespace {

constexpr float Margin = 8.0f;
/// Share of the screen's width and height the console covers.
constexpr float WidthShare = 0.9f;
constexpr float HeightShare = 0.5f;
constexpr float ButtonsHeight = 40.0f;
constexpr float BackgroundAlpha = 0.85f;

} // namespace

void ConsoleView::Register(Platform::ComponentRegistry& registry) { registry.Register<ConsoleView>(TemplateTypeName); }

void ConsoleView::OnEnable() { _drawing = Platform::Ui::AddToolWindow([this] { Draw(); }); }

void ConsoleView::OnDisable() { _drawing.Disconnect(); }

void ConsoleView::Draw() {
    if (!_isShown) return;
    const Platform::Vector2 display = ToolGui::DisplaySize();
    const Platform::Vector2 size{display.x * WidthShare, display.y * HeightShare};
    // On a display 1000 wide the window is 900 wide and starts at 1000 - 900 - 8 = 92.
    if (ToolGui::BeginFixedWindow("Console", {display.x - size.x - Margin, Margin}, size, BackgroundAlpha)) {
        if (ToolGui::Button("Close").clicked) CloseClicked.Invoke();
        ToolGui::SameLine();
        if (ToolGui::Button("Clear").clicked) Clear();
        if (_isReplayAvailable) {
            ToolGui::SameLine();
            if (ToolGui::Button("Save replay").clicked) SaveReplayClicked.Invoke();
        }
        // A window 300 high leaves 300 - 40 - 8 = 252 for the log.
        ToolGui::BeginScrollArea("##log", size.y - ButtonsHeight - Margin);
        ToolGui::TextWrapped(_text);
        ToolGui::EndScrollArea();
    }
    // Called whatever BeginFixedWindow returned, unlike EndScrollArea, which belongs to the
    // branch.
    ToolGui::EndWindow();
}

} // namespace Game::Views::Canvas
