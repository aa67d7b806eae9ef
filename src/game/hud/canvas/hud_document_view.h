#pragma once
// The base of the HUD views whose piece of the screen is a UI document of their own (the
// settings menu, the restart button, the tutorial hints) drawn on the HUD canvas.
//
// When the view wakes it reads its document (template field "_layout": a document of assets/ui,
// without ".json") and adds it as the top-most child of the canvas of the CanvasView on its
// object or above, which must have woken first: put the view's object below the canvas's.
// Documents therefore stack in wake order: a later one draws over an earlier one (and over the
// HUD's own document) and takes the presses that land on it first. SafeArea components in the
// document are fitted as the HUD's are. The document's nodes go with the view.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/node.h"
#include "platform/ui/ref.h"

namespace Game::Views::Canvas {

class HudDocumentView : public Platform::Component {
public:
    /// Reads the document from `assetsFolder`/ui and checks that the view's fields lead to their
    /// parts, without showing anything: start-up checks the designer data with it. Throws
    /// Platform::Ui::UiLayoutError naming the file and the field.
    void CheckDocument(const std::filesystem::path& assetsFolder) const;

    /// The root of the view's document on the canvas; null before the view has woken.
    Platform::Ui::Node* DocumentRoot() const { return _root.get(); }

protected:
    HudDocumentView() = default;
    /// Copies the document's name; the copy reads its own document when it wakes.
    HudDocumentView(const HudDocumentView& other) : Platform::Component(other), _layout(other._layout) {}

    /// Reads "_layout" (required).
    static void LoadDocumentField(HudDocumentView& view, Platform::FieldReader& fields);

    /// Finds and keeps the view's parts in its freshly read document; throws UiLayoutError
    /// naming `source` and the field that leads nowhere.
    virtual void BindParts(Platform::Ui::Node& root, std::string_view source) = 0;
    /// The same search without keeping anything.
    virtual void CheckParts(Platform::Ui::Node& root, std::string_view source) const = 0;

    /// Reads the document onto the canvas and binds the parts; derived views call it first.
    void Awake() override;
    void OnDestroy() override;

private:
    std::filesystem::path DocumentFile(const std::filesystem::path& assetsFolder) const;

    std::string _layout;
    Platform::Ui::Ref<Platform::Ui::Node> _root;
};

} // namespace Game::Views::Canvas
