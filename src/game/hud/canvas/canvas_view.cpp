/*
 * Builds the HUD from a UI document when the component wakes and passes the start button's presses
 * on as the view's own signal. Awake picks the canvas, loads the document under its root and
 * resolves the two configured paths through FindParts, which CheckDocument also uses to test the
 * same data without a view on screen. The resolved nodes are held through Refs, so later calls
 * test them before use.
 */
#include "game/hud/canvas/canvas_view.h"

#include <stdexcept>

#include "game/foundation/data/game_flags.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_component.h"

namespace Game::Views::Canvas {

namespace {

constexpr const char* DocumentsFolder = "ui";
constexpr const char* DocumentExtension = ".json";

} // namespace

// Leaves the canvas, the node references and the press listener at their defaults, so the copy
// shares no running state with its source until its own Awake.
CanvasView::CanvasView(const CanvasView& other)
    : Cloneable(other),
      _layout(other._layout),
      _rectTransformPath(other._rectTransformPath),
      _screenButtonPath(other._screenButtonPath) {}

CanvasView::~CanvasView() { ScreenPressed.Clear(); }

void CanvasView::LoadFields(CanvasView& view, Platform::FieldReader& fields) {
    fields.Read("_layout", view._layout);
    fields.Read("_rectTransform", view._rectTransformPath);
    fields.Read("_screenButton", view._screenButtonPath);
    // Only the layout is refused when empty: an empty rectangle path is valid and means the
    // document's root.
    if (view._layout.empty()) fields.Fail("_layout", "must name a UI document of assets/ui");
}

void CanvasView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<CanvasView>(TemplateTypeName, &CanvasView::LoadFields);
}

void CanvasView::Awake() {
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) throw std::logic_error("CanvasView on '" + name() + "' needs a running engine to read its UI document.");
    // A canvas component on the same object takes precedence and keeps ownership of its canvas;
    // otherwise _ownCanvas owns one and _canvas merely points to it.
    if (auto* shown = GetComponent<Platform::Ui::CanvasComponent>()) {
        _canvas = &shown->canvas();
    } else {
        _ownCanvas = std::make_unique<Platform::Ui::Canvas>(Platform::Ui::CanvasSettings::DefaultReferenceResolution);
        _canvas = _ownCanvas.get();
    }

    Components::UiDocumentOptions options;
    options.screenSize = _canvas->screenSize();
    // The platform gives no device insets to the game: the safe area is the whole screen, as on
    // a desktop window.
    if (!DataTypes::GameFlags::IsEditorHost()) options.safeArea = Platform::ScreenRect{{}, options.screenSize};
    const std::filesystem::path file = DocumentFile(engine->AssetsFolder());
    // The search starts at the node AddChild returns, so the paths are relative to the document
    // and not to the canvas root.
    const Parts parts = FindParts(_canvas->root().AddChild(Components::LoadUiDocument(file, options)), file);
    _rectTransform = parts.rectTransform;
    _screenButton = parts.screenButton;
    // The listener captures this, so its handle is kept for OnDestroy to remove it.
    _forwardPress = _screenButton->Pressed.AddListener([this] { ScreenPressed.Invoke(); });
}

std::filesystem::path CanvasView::DocumentFile(const std::filesystem::path& assetsFolder) const {
    return assetsFolder / DocumentsFolder / (_layout + DocumentExtension);
}

CanvasView::Parts CanvasView::FindParts(Platform::Ui::Node& root, const std::filesystem::path& file) const {
    const std::string source = file.string();
    // Both lookups return references, so the pointers in Parts are never null; a path that leads
    // nowhere throws instead.
    return {&Components::RequireNode(root, _rectTransformPath, source, "_rectTransform"),
            &Components::RequireWidget<Components::ScreenButton>(root, _screenButtonPath, source, "_screenButton",
                                                                 "ScreenButton")};
}

void CanvasView::CheckDocument(const std::filesystem::path& assetsFolder) const {
    const std::filesystem::path file = DocumentFile(assetsFolder);
    // The found parts are dropped; the call matters only for the exception it throws on a wrong
    // path.
    Components::CheckUiDocument(file, [&](Platform::Ui::Node& root) { FindParts(root, file); });
}

void CanvasView::OnDestroy() {
    // The button belongs to the canvas's tree and may be gone already, hence the null test. If it
    // still lives, a listener left on it would call into a destroyed view.
    if (Components::ScreenButton* button = _screenButton.get()) button->Pressed.RemoveListener(_forwardPress);
    ScreenPressed.Clear();
}

Platform::Ui::Node& CanvasView::RectTransform() const {
    Platform::Ui::Node* rect = _rectTransform.get();
    if (!rect) throw std::logic_error("CanvasView on '" + name() + "': the canvas rectangle is read before the view has woken.");
    return *rect;
}

void CanvasView::HideScreenButton() { SetScreenButtonActive(false); }

void CanvasView::ShowScreenButton() { SetScreenButtonActive(true); }

void CanvasView::SetScreenButtonActive(bool active) {
    // Does nothing before the view has woken or once the button is gone.
    if (Components::ScreenButton* button = _screenButton.get()) button->node().SetActive(active);
}

} // namespace Game::Views::Canvas
