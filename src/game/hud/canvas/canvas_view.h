#pragma once
// The HUD canvas's scene component: it builds the HUD from its UI document on the canvas of its
// object and owns the full-screen start button, whose every press raises ScreenPressed.
//
// On an object that also has a "Canvas" component (platform/ui/canvas_component.h, without a
// layout of its own), the document goes under that canvas's root, so the host draws it and
// routes pointers to it; without one the view keeps a canvas of its own (headless).
// The document is read when the view wakes, with SafeArea components fitted to the screen's
// safe area (except in the editor host).
//
// Template fields ("CanvasView"): {"_layout": UI document under assets/ui, without ".json",
// "_rectTransform": path in the document of the canvas rectangle ("" is its root),
// "_screenButton": path of the node with the ScreenButton}.

#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/node.h"
#include "platform/ui/ref.h"
#include "ui/components/screen_button.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

class CanvasView : public Platform::Cloneable<CanvasView> {
public:
    static constexpr const char* TemplateTypeName = "CanvasView";

    CanvasView() = default;
    /// Copies the designer's fields; the copy builds its own HUD when it wakes.
    CanvasView(const CanvasView& other);
    ~CanvasView() override;

    /// Raised on every press of the full-screen press area.
    Tavix::Signals::Signal<> ScreenPressed;

    /// The canvas rectangle. Throws std::logic_error before the view has woken.
    Platform::Ui::Node& RectTransform() const;
    /// The canvas the HUD is on; null before the view has woken.
    Platform::Ui::Canvas* Canvas() const { return _canvas; }
    /// The press area; null before the view has woken.
    Components::ScreenButton* ScreenButton() const { return _screenButton.get(); }

    /// Reads the UI document from `assetsFolder`/ui and checks that the fields' paths lead to
    /// their nodes, without showing it: start-up checks the designer data with it. Throws
    /// Platform::Ui::UiLayoutError naming the file and the field.
    void CheckDocument(const std::filesystem::path& assetsFolder) const;

    /// Deactivates the press area's node.
    void HideScreenButton();
    /// Activates it.
    void ShowScreenButton();

    static void LoadFields(CanvasView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Parts {
        Platform::Ui::Node* rectTransform;
        Components::ScreenButton* screenButton;
    };
    std::filesystem::path DocumentFile(const std::filesystem::path& assetsFolder) const;
    /// The parts the fields name in the document read from `file`.
    Parts FindParts(Platform::Ui::Node& root, const std::filesystem::path& file) const;
    void SetScreenButtonActive(bool active);

    std::string _layout;
    std::string _rectTransformPath;
    std::string _screenButtonPath;
    std::unique_ptr<Platform::Ui::Canvas> _ownCanvas;
    Platform::Ui::Canvas* _canvas = nullptr;
    Platform::Ui::Ref<Platform::Ui::Node> _rectTransform;
    Platform::Ui::Ref<Components::ScreenButton> _screenButton;
    Tavix::Signals::Callback<> _forwardPress;
};

} // namespace Game::Views::Canvas
