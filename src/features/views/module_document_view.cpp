/*
 * Gives a view component its UI document. Awake finds the canvas above the component, loads the
 * layout file below the canvas root and passes the new nodes to the derived class's BindParts;
 * OnDestroy removes them again. CheckDocument puts the same file through CheckParts, needing just
 * the assets folder and no canvas.
 */
#include "features/views/module_document_view.h"

#include <stdexcept>

#include "framework/core/type_name.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_component.h"
#include "ui/components/ui_document.h"

namespace Tavix::Hyper::Features::Views {

namespace {

constexpr const char* DocumentsFolder = "ui";
constexpr const char* DocumentExtension = ".json";

} // namespace

void ModuleDocumentView::LoadDocumentField(ModuleDocumentView& view, Platform::FieldReader& fields) {
    fields.Read("_layout", view._layout);
    // An empty name would otherwise lead to the file "ui/.json".
    if (view._layout.empty()) fields.Fail("_layout", "must name a UI document of assets/ui");
}

std::filesystem::path ModuleDocumentView::DocumentFile(const std::filesystem::path& assetsFolder) const {
    // A _layout of "popup" gives "ui/popup.json" below the assets folder.
    return assetsFolder / DocumentsFolder / (_layout + DocumentExtension);
}

void ModuleDocumentView::CheckDocument(const std::filesystem::path& assetsFolder) const {
    const std::filesystem::path file = DocumentFile(assetsFolder);
    ::Game::Components::CheckUiDocument(file, [&](Platform::Ui::Node& root) { CheckParts(root, file.string()); });
}

void ModuleDocumentView::Awake() {
    // typeid of *this yields the derived class, so the errors below name the actual view.
    const std::string label = Tavix::QualifiedTypeName(typeid(*this)) + " on '" + name() + "'";
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) throw std::logic_error(label + " needs a running engine to read its UI document.");
    auto* canvasComponent = GetComponentInParent<Platform::Ui::CanvasComponent>(true);
    if (!canvasComponent)
        throw std::logic_error(label + " must be on an object below the module's Canvas, so that the canvas has "
                                       "woken before the view.");
    Platform::Ui::Canvas& canvas = canvasComponent->canvas();
    ::Game::Components::UiDocumentOptions options;
    options.screenSize = canvas.screenSize();
    // No device insets reach the modules: the safe area is the whole screen, as on the HUD.
    options.safeArea = Platform::ScreenRect{{}, options.screenSize};
    const std::filesystem::path file = DocumentFile(engine->AssetsFolder());
    Platform::Ui::Node& root = canvas.root().AddChild(::Game::Components::LoadUiDocument(file, options));
    // Recorded before BindParts, so the document is already known while the derived class binds
    // its parts.
    _root = &root;
    BindParts(root, file.string());
}

void ModuleDocumentView::OnDestroy() {
    // There is no root if Awake stopped before attaching one; a root without a parent is left
    // alone.
    if (Platform::Ui::Node* root = _root.get(); root && root->parent()) root->Destroy();
}

} // namespace Tavix::Hyper::Features::Views
