/*
 * Loads a view's own UI document onto the HUD canvas of a parent object and takes it down again
 * with the view. Awake finds the canvas, adds the document under its root and hands the new root
 * to BindParts, where derived views look up their nodes. CheckDocument loads the same file but
 * calls CheckParts instead, so nothing is bound or shown.
 */
#include "game/hud/canvas/hud_document_view.h"

#include <stdexcept>

#include "framework/core/type_name.h"
#include "game/foundation/data/game_flags.h"
#include "game/hud/canvas/canvas_view.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

namespace {

constexpr const char* DocumentsFolder = "ui";
constexpr const char* DocumentExtension = ".json";

} // namespace

void HudDocumentView::LoadDocumentField(HudDocumentView& view, Platform::FieldReader& fields) {
    fields.Read("_layout", view._layout);
    if (view._layout.empty()) fields.Fail("_layout", "must name a UI document of assets/ui");
}

std::filesystem::path HudDocumentView::DocumentFile(const std::filesystem::path& assetsFolder) const {
    return assetsFolder / DocumentsFolder / (_layout + DocumentExtension);
}

void HudDocumentView::CheckDocument(const std::filesystem::path& assetsFolder) const {
    const std::filesystem::path file = DocumentFile(assetsFolder);
    Components::CheckUiDocument(file, [&](Platform::Ui::Node& root) { CheckParts(root, file.string()); });
}

void HudDocumentView::Awake() {
    // typeid(*this) gives the derived view's type, so the errors below name the concrete view and
    // its object.
    const std::string label = Tavix::QualifiedTypeName(typeid(*this)) + " on '" + name() + "'";
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) throw std::logic_error(label + " needs a running engine to read its UI document.");
    auto* hud = GetComponentInParent<CanvasView>(true);
    // The canvas is null until CanvasView::Awake has run, so a missing parent and one that has not
    // woken yet end in the same error.
    Platform::Ui::Canvas* canvas = hud ? hud->Canvas() : nullptr;
    if (!canvas)
        throw std::logic_error(label + " must be on an object below the HUD canvas's (the one with a CanvasView), " +
                               "so that the canvas has woken before the view.");

    Components::UiDocumentOptions options;
    options.screenSize = canvas->screenSize();
    // As on the HUD's own document: no device insets reach the game, so the safe area is the
    // whole screen.
    if (!DataTypes::GameFlags::IsEditorHost()) options.safeArea = Platform::ScreenRect{{}, options.screenSize};
    const std::filesystem::path file = DocumentFile(engine->AssetsFolder());
    Platform::Ui::Node& root = canvas->root().AddChild(Components::LoadUiDocument(file, options));
    // Set before BindParts, so that code which checks the document's root already finds it while
    // the parts are being bound.
    _root = &root;
    BindParts(root, file.string());
}

void HudDocumentView::OnDestroy() {
    // The reference is null if the canvas took the document down first, and a root without a
    // parent is no longer in a tree; in both cases there is nothing to remove.
    if (Platform::Ui::Node* root = _root.get(); root && root->parent()) root->Destroy();
}

} // namespace Game::Views::Canvas
