#pragma once
// The views of the editor's popups. A popup is shown by activating its object; the GUI draws
// the active ones as modal windows and calls their buttons.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/components/editor_buttons.h"
#include "framework/core/signal.h"
#include "game/foundation/constants/level_types.h"
#include "platform/scene/component.h"

namespace LevelEditor::Views {

/// OK and cancel, and the popup's shown state.
class EditorBasePopupView : public Platform::Cloneable<EditorBasePopupView> {
public:
    EditorBasePopupView();
    EditorBasePopupView(const EditorBasePopupView& other);

    Tavix::Signals::Signal<> OkPressed;
    Tavix::Signals::Signal<> CancelPressed;

    Components::EditorButton& OkButton() { return _okButton; }
    Components::EditorButton& CancelButton() { return _cancelButton; }
    void Show();
    void Hide();
    bool IsShown() const;
    /// The popup window's title.
    const std::string& Title() const { return _title; }

protected:
    void SetTitle(std::string title) { _title = std::move(title); }

private:
    void Connect();

    Components::EditorButton _okButton;
    Components::EditorButton _cancelButton;
    std::string _title;
};

/// A yes/no question.
class EditorDialogPopupView : public Platform::Cloneable<EditorDialogPopupView, EditorBasePopupView> {
public:
    EditorDialogPopupView();
    void SetMessage(std::string message) { _message = std::move(message); }
    const std::string& Message() const { return _message; }

private:
    std::string _message;
};

/// "Create a new level?"
class EditorNewLevelPopupView : public Platform::Cloneable<EditorNewLevelPopupView, EditorBasePopupView> {
public:
    EditorNewLevelPopupView();
};

/// The two level type buttons shared by the open and save popups (index = LevelType value).
class EditorLevelTypeButtons {
public:
    EditorLevelTypeButtons();

    /// Raised with the type of the button pressed.
    Tavix::Signals::Signal<Game::Constants::LevelType> TypeSelected;

    /// Marks the button of that type only.
    void Select(Game::Constants::LevelType type);
    Components::EditorSelectableButton& Button(Game::Constants::LevelType type);
    static constexpr std::int32_t Count = 2;

private:
    Components::EditorSelectableButton _regular;
    Components::EditorSelectableButton _gemRush;
};

/// The level type buttons and one button per level of the type, labelled 1 ... N.
class EditorOpenLevelPopupView : public Platform::Cloneable<EditorOpenLevelPopupView, EditorBasePopupView> {
public:
    EditorOpenLevelPopupView();
    EditorOpenLevelPopupView(const EditorOpenLevelPopupView& other);

    EditorLevelTypeButtons& TypeButtons() { return _typeButtons; }
    /// Raised with the index of the level button clicked.
    Tavix::Signals::Signal<std::int32_t> LevelClicked;

    /// Makes or drops buttons from the end until there are `count`, labelled 1 ... count.
    void SetLevelCount(std::int32_t count);
    std::int32_t LevelCount() const { return static_cast<std::int32_t>(_levelButtons.size()); }
    /// Marks button `index` only; an index outside the buttons marks none.
    void MarkLevel(std::int32_t index);
    Components::EditorTextButton& LevelButton(std::int32_t index) {
        return *_levelButtons.at(static_cast<std::size_t>(index));
    }

private:
    EditorLevelTypeButtons _typeButtons;
    std::vector<std::unique_ptr<Components::EditorTextButton>> _levelButtons;
};

/// The level type buttons: the type the level is saved as.
class EditorSaveLevelPopupView : public Platform::Cloneable<EditorSaveLevelPopupView, EditorBasePopupView> {
public:
    EditorSaveLevelPopupView();
    EditorSaveLevelPopupView(const EditorSaveLevelPopupView& other);
    EditorLevelTypeButtons& TypeButtons() { return _typeButtons; }

private:
    EditorLevelTypeButtons _typeButtons;
};

/// The kind of segment to insert (road, circle, fork; index = EditorSegmentType), create and
/// cancel.
class EditorCreateSegmentPopupView : public Platform::Cloneable<EditorCreateSegmentPopupView> {
public:
    static constexpr std::int32_t KindCount = 3;

    EditorCreateSegmentPopupView();
    EditorCreateSegmentPopupView(const EditorCreateSegmentPopupView& other);

    /// Raised with the kind pressed.
    Tavix::Signals::Signal<std::int32_t> KindPressed;
    Tavix::Signals::Signal<> CreatePressed;
    Tavix::Signals::Signal<> CancelPressed;

    Components::EditorSelectableButton& KindButton(std::int32_t kind) {
        return _kinds.at(static_cast<std::size_t>(kind));
    }
    Components::EditorButton& CreateButton() { return _create; }
    Components::EditorButton& CancelButton() { return _cancel; }
    /// Marks the kind's button only.
    void MarkKind(std::int32_t kind);

    void Show();
    void Hide();
    bool IsShown() const;

private:
    void Connect();

    std::array<Components::EditorSelectableButton, KindCount> _kinds;
    Components::EditorButton _create;
    Components::EditorButton _cancel;
};

} // namespace LevelEditor::Views
