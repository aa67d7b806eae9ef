#pragma once
// The base of the feature modules' views: each brings a UI document of its own (template field
// "_layout", a document of assets/ui without ".json") and shows it on the module's canvas, the
// Canvas component on the view's object or above it (which must have woken first: put the view's
// object below the canvas's). Documents stack in wake order. The node names a view reads are
// fixed by the view; the document's look is the designer's. The document goes with the view.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/node.h"
#include "platform/ui/ref.h"

namespace Tavix::Hyper::Features::Views {

class ModuleDocumentView : public Platform::Component {
public:
    /// Reads the document from `assetsFolder`/ui and checks that it holds the view's parts,
    /// without showing anything. Throws Platform::Ui::UiLayoutError naming the file and the part.
    void CheckDocument(const std::filesystem::path& assetsFolder) const;

    /// The root of the view's document on the canvas; null before the view has woken.
    Platform::Ui::Node* DocumentRoot() const { return _root.get(); }

protected:
    ModuleDocumentView() = default;
    ModuleDocumentView(const ModuleDocumentView& other) : Platform::Component(other), _layout(other._layout) {}

    /// Reads "_layout" (required).
    static void LoadDocumentField(ModuleDocumentView& view, Platform::FieldReader& fields);

    /// Finds and keeps the parts in the freshly read document; throws UiLayoutError naming
    /// `source` for a part that is missing.
    virtual void BindParts(Platform::Ui::Node& root, std::string_view source) = 0;
    /// The same search without keeping anything.
    virtual void CheckParts(Platform::Ui::Node& root, std::string_view source) const = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    std::filesystem::path DocumentFile(const std::filesystem::path& assetsFolder) const;

    std::string _layout;
    Platform::Ui::Ref<Platform::Ui::Node> _root;
};

} // namespace Tavix::Hyper::Features::Views
