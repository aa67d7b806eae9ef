#pragma once
// A road's buttons over the top view: plus and minus (length), clear, settings, remove, the
// profile panel (one toggle per RoadProfileType, index = its value) and the road's cell buttons,
// which are children of the buttons layout. Its owner keeps it at the screen height of the
// road's centre. A line of information tells the designer what the road will be saved as.
//
// Template field: "_buttonsLayout" (the object the cell buttons go under).

#include <array>
#include <cstdint>
#include <string>

#include "editor/components/editor_buttons.h"
#include "editor/views/editor_segment_canvas_view.h"
#include "framework/core/signal.h"
#include "game/foundation/constants/level_types.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Views {

class EditorRoadCanvasView : public Platform::Cloneable<EditorRoadCanvasView, EditorSegmentCanvasView> {
public:
    static constexpr std::int32_t ProfileCount =
        static_cast<std::int32_t>(Game::Constants::RoadProfileType::RightThird) + 1;

    EditorRoadCanvasView();
    EditorRoadCanvasView(const EditorRoadCanvasView& other);

    Tavix::Signals::Signal<> PlusPressed;
    Tavix::Signals::Signal<> MinusPressed;
    Tavix::Signals::Signal<> ClearPressed;
    Tavix::Signals::Signal<> SettingsPressed;
    Tavix::Signals::Signal<> RemovePressed;
    Tavix::Signals::Signal<std::int32_t> ProfileChanged;

    /// Toggles button `index` on alone and shows its name as the profile icon.
    void SetCurrentProfile(std::int32_t index);
    std::int32_t CurrentProfile() const { return _currentProfile; }
    const std::string& ProfileIcon() const { return _profileIcon; }
    bool IsProfilesPanelOpen() const { return _profilesPanelOpen; }

    /// What the road will be saved as ("Road 12 · Left · 5 steps").
    const std::string& Info() const { return _info; }
    void SetInfo(std::string info) { _info = std::move(info); }

    Platform::Transform& ButtonsLayout() const;

    Components::EditorButton& PlusButton() { return _plus; }
    Components::EditorButton& MinusButton() { return _minus; }
    Components::EditorButton& ClearButton() { return _clear; }
    Components::EditorButton& SettingsButton() { return _settings; }
    Components::EditorButton& RemoveButton() { return _remove; }
    Components::EditorButton& ProfilesButton() { return _profiles; }
    Components::EditorSelectableButton& ProfileButton(std::int32_t index) {
        return _profileButtons.at(static_cast<std::size_t>(index));
    }

    /// The name of a profile as the canvas shows it.
    static const char* ProfileName(std::int32_t index);

    static void LoadFields(EditorRoadCanvasView& view, Platform::FieldReader& fields);

private:
    void Connect();

    Components::EditorButton _plus;
    Components::EditorButton _minus;
    Components::EditorButton _clear;
    Components::EditorButton _settings;
    Components::EditorButton _remove;
    Components::EditorButton _profiles;
    std::array<Components::EditorSelectableButton, ProfileCount> _profileButtons;
    Platform::ObjectRef<Platform::Transform> _buttonsLayout;
    std::string _profileIcon;
    std::string _info;
    std::int32_t _currentProfile = 0;
    bool _profilesPanelOpen = false;
};

} // namespace LevelEditor::Views
