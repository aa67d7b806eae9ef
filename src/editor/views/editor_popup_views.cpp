/*
 * Builds the editor's popups and turns their button clicks into signals. Showing or hiding a popup
 * sets the active flag of its object, and no button here closes its own popup; the listener has to
 * call Hide. The dialog, new level, open and save popups share the base view's OK and cancel,
 * while the segment popup wires its own buttons. The base and the segment popup connect again when
 * copied, so that a copy raises its own signals.
 */
#include "editor/views/editor_popup_views.h"

#include "platform/scene/game_object.h"

namespace LevelEditor::Views {

using Game::Constants::LevelType;

namespace {

constexpr const char* OkLabel = "OK";
constexpr const char* CancelLabel = "Cancel";

} // namespace

EditorBasePopupView::EditorBasePopupView() { Connect(); }

// The title has to be copied, since the derived constructors that set it do not run for a copy.
EditorBasePopupView::EditorBasePopupView(const EditorBasePopupView& other)
    : Platform::Cloneable<EditorBasePopupView>(other), _title(other._title) {
    Connect();
}

void EditorBasePopupView::Connect() {
    _okButton.SetLabel(OkLabel);
    _cancelButton.SetLabel(CancelLabel);
    _okButton.Clicked.AddListener([this] { OkPressed.Invoke(); });
    _cancelButton.Clicked.AddListener([this] { CancelPressed.Invoke(); });
}

void EditorBasePopupView::Show() { gameObject().SetActive(true); }
void EditorBasePopupView::Hide() { gameObject().SetActive(false); }
bool EditorBasePopupView::IsShown() const { return gameObject().activeSelf(); }

EditorDialogPopupView::EditorDialogPopupView() { SetTitle("Question"); }

EditorNewLevelPopupView::EditorNewLevelPopupView() { SetTitle("New level"); }

EditorLevelTypeButtons::EditorLevelTypeButtons() {
    _regular.SetLabel("Regular");
    _gemRush.SetLabel("Gem rush");
    _regular.Clicked.AddListener([this] { TypeSelected.Invoke(LevelType::Regular); });
    _gemRush.Clicked.AddListener([this] { TypeSelected.Invoke(LevelType::GemRush); });
}

void EditorLevelTypeButtons::Select(LevelType type) {
    _regular.SetSelected(type == LevelType::Regular);
    _gemRush.SetSelected(type == LevelType::GemRush);
}

Components::EditorSelectableButton& EditorLevelTypeButtons::Button(LevelType type) {
    // Any type but GemRush gets the regular button, whereas Select marks neither button for a type
    // it does not know.
    return type == LevelType::GemRush ? _gemRush : _regular;
}

EditorOpenLevelPopupView::EditorOpenLevelPopupView() { SetTitle("Open level"); }

// Only the base is copied. The type buttons are new and there are no level buttons until
// SetLevelCount is called, because the source's buttons hold listeners that capture the source.
EditorOpenLevelPopupView::EditorOpenLevelPopupView(const EditorOpenLevelPopupView& other)
    : Platform::Cloneable<EditorOpenLevelPopupView, EditorBasePopupView>(other) {}

void EditorOpenLevelPopupView::SetLevelCount(std::int32_t count) {
    while (LevelCount() > count) _levelButtons.pop_back();
    // Existing buttons keep their listeners and marks: going from 3 to 5 adds only indices 3 and
    // 4, labelled 4 and 5.
    while (LevelCount() < count) {
        const std::int32_t index = LevelCount();
        // Each button has its own allocation, so its address holds when the vector grows.
        auto& button = *_levelButtons.emplace_back(std::make_unique<Components::EditorTextButton>());
        button.SetText(std::to_string(index + 1));
        // Buttons come and go only at the end, so the captured index stays the button's position.
        button.Clicked.AddListener([this, index] { LevelClicked.Invoke(index); });
    }
}

void EditorOpenLevelPopupView::MarkLevel(std::int32_t index) {
    for (std::int32_t i = 0; i < LevelCount(); ++i) LevelButton(i).SetSelected(i == index);
}

EditorSaveLevelPopupView::EditorSaveLevelPopupView() { SetTitle("Save level"); }

EditorSaveLevelPopupView::EditorSaveLevelPopupView(const EditorSaveLevelPopupView& other)
    : Platform::Cloneable<EditorSaveLevelPopupView, EditorBasePopupView>(other) {}

EditorCreateSegmentPopupView::EditorCreateSegmentPopupView() { Connect(); }

EditorCreateSegmentPopupView::EditorCreateSegmentPopupView(const EditorCreateSegmentPopupView& other)
    : Platform::Cloneable<EditorCreateSegmentPopupView>(other) {
    Connect();
}

void EditorCreateSegmentPopupView::Connect() {
    // In the order of the kind values, as the index is what KindPressed raises.
    constexpr const char* KindLabels[KindCount] = {"Road", "Circle", "Fork"};
    for (std::int32_t kind = 0; kind < KindCount; ++kind) {
        KindButton(kind).SetLabel(KindLabels[kind]);
        // A click only reports the kind; the mark does not move until MarkKind is called.
        KindButton(kind).Clicked.AddListener([this, kind] { KindPressed.Invoke(kind); });
    }
    _create.SetLabel("Create");
    _cancel.SetLabel(CancelLabel);
    _create.Clicked.AddListener([this] { CreatePressed.Invoke(); });
    _cancel.Clicked.AddListener([this] { CancelPressed.Invoke(); });
}

void EditorCreateSegmentPopupView::MarkKind(std::int32_t kind) {
    for (std::int32_t i = 0; i < KindCount; ++i) KindButton(i).SetSelected(i == kind);
}

void EditorCreateSegmentPopupView::Show() { gameObject().SetActive(true); }
void EditorCreateSegmentPopupView::Hide() { gameObject().SetActive(false); }
bool EditorCreateSegmentPopupView::IsShown() const { return gameObject().activeSelf(); }

} // namespace LevelEditor::Views
