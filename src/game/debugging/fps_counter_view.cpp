/*
 * Holds the label text and a shown flag, and draws them from a tool window callback that is
 * registered while the component is enabled. Show, Hide and SetValue only change state, which the
 * next Draw picks up.
 */
#include "game/debugging/fps_counter_view.h"

#include "platform/ui/tool_gui.h"
#include "platform/ui/tool_windows.h"

namespace Game::Views::Canvas {

namespace ToolGui = Platform::Ui::ToolGui;

namespace {

constexpr float Margin = 8.0f;
constexpr float Width = 96.0f;
constexpr float Height = 28.0f;
constexpr float BackgroundAlpha = 0.5f;

} // namespace

void FpsCounterView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<FpsCounterView>(TemplateTypeName);
}

void FpsCounterView::Show() { _isShown = true; }

void FpsCounterView::Hide() { _isShown = false; }

void FpsCounterView::SetValue(std::int32_t fps) { _text = "FPS:" + std::to_string(fps); }

void FpsCounterView::OnEnable() { _drawing = Platform::Ui::AddToolWindow([this] { Draw(); }); }

void FpsCounterView::OnDisable() { _drawing.Disconnect(); }

void FpsCounterView::Draw() {
    if (!_isShown) return;
    const Platform::Vector2 display = ToolGui::DisplaySize();
    // Centred across the display: a width of 800 puts x at (800 - 96) / 2 = 352.
    if (ToolGui::BeginFixedWindow("##fps", {(display.x - Width) / 2, display.y - Height - Margin}, {Width, Height},
                                  BackgroundAlpha))
        ToolGui::Text(_text);
    // Outside the if, so the window is ended even when BeginFixedWindow returns false.
    ToolGui::EndWindow();
}

} // namespace Game::Views::Canvas
