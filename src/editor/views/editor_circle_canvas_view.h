#pragma once
// A platform's buttons over the top view: settings, remove, switch left and right through the
// platform kinds, the obstacle stepper, and the name of the kind shown. Its owner keeps it at
// the screen height of the platform's centre.

#include <cstdint>
#include <string>

#include "editor/components/editor_buttons.h"
#include "editor/components/editor_int_stepper.h"
#include "framework/core/signal.h"
#include "editor/views/editor_segment_canvas_view.h"
#include "platform/scene/component.h"

namespace LevelEditor::Views {

class EditorCircleCanvasView : public Platform::Cloneable<EditorCircleCanvasView, EditorSegmentCanvasView> {
public:
    EditorCircleCanvasView();
    EditorCircleCanvasView(const EditorCircleCanvasView& other);

    Tavix::Signals::Signal<> SettingsPressed;
    Tavix::Signals::Signal<> RemovePressed;
    Tavix::Signals::Signal<> SwitchLeftPressed;
    Tavix::Signals::Signal<> SwitchRightPressed;
    /// Forwarded from the stepper.
    Tavix::Signals::Signal<std::int32_t> ValueChanged;

    /// Sets the value, then the maximum, and shows the stepper.
    void ShowStepper(std::int32_t maxValue, std::int32_t value);
    void HideStepper() { _stepper.SetShown(false); }
    Components::EditorIntStepper& Stepper() { return _stepper; }

    void SetKindName(std::string name) { _kindName = std::move(name); }
    const std::string& KindName() const { return _kindName; }

    Components::EditorButton& SettingsButton() { return _settings; }
    Components::EditorButton& RemoveButton() { return _remove; }
    Components::EditorButton& SwitchLeftButton() { return _switchLeft; }
    Components::EditorButton& SwitchRightButton() { return _switchRight; }

private:
    void Connect();

    Components::EditorButton _settings;
    Components::EditorButton _remove;
    Components::EditorButton _switchLeft;
    Components::EditorButton _switchRight;
    Components::EditorIntStepper _stepper;
    std::string _kindName;
};

} // namespace LevelEditor::Views
