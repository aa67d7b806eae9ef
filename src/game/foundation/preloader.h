#pragma once
// The start-up scene's component: a progress bar on its own UI canvas while the main scene
// loads additively, then the fades, then its own scene is unloaded.
//
// Loading sequence (started by the engine's start call, on game time):
//   1. the main scene (build index 1) starts loading additively; the bar is set to 0
//   2. each frame, while the load is not done and its progress is below MaxProgress, the bar
//      shows progress × VisualProgressFactor, so at most 0.27 while loading
//   3. the bar fills from where it stands to 1 over ProgressTime
//   4. the bar's node is deactivated and its group fades out over ProgressFadeTime
//   5. the whole preloader fades out over PrealoderFadeTime
//   6. the preloader's own scene is unloaded
// The engine activates a scene as soon as its load is done, so the main scene's context starts
// at the end of step 2, while the preloader is still shown.
//
// The canvas is built from the layout named by `_layout` (assets/ui/<_layout>.json) in Start;
// the other fields are node paths inside that layout ("" is its root). Headless, nothing draws
// it; a windowed host draws Canvas() in its UI phase.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/sequences/async_operation.h"
#include "platform/sequences/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"

namespace Game::Components {

/// The widgets the loading sequence drives, resolved in one loaded layout.
struct PreloaderUi {
    /// The canvas of its own, when the layout is not shown on a canvas of the scene.
    std::unique_ptr<Platform::Ui::Canvas> OwnCanvas;
    /// The canvas the layout is on: a Canvas component of the preloader's object when it has
    /// one (the host draws those), else OwnCanvas.
    Platform::Ui::Canvas* Canvas = nullptr;
    Platform::Ui::Slider* ProgressBar = nullptr;
    Platform::Ui::Node* ProgressBarContent = nullptr;
    Platform::Ui::CanvasGroup* ProgressBarCanvasGroup = nullptr;
    Platform::Ui::CanvasGroup* PreloaderCanvasGroup = nullptr;
};

class PreloaderComponent : public Platform::Cloneable<PreloaderComponent> {
public:
    static constexpr float MaxProgress = 0.9f;
    static constexpr float VisualProgressFactor = 0.3f;
    static constexpr float ProgressTime = 0.5f;
    static constexpr float ProgressFadeTime = 0.1f;
    static constexpr float PrealoderFadeTime = 0.5f;
    static constexpr int MainSceneBuildIndex = 1;
    static constexpr const char* TemplateTypeName = "PreloaderComponent";

    /// Starts the load the preloader waits for.
    using LoadStarter = std::function<std::shared_ptr<Platform::AsyncOperation>()>;

    PreloaderComponent() = default;
    /// Copies the designer's fields only; each copy builds its own canvas.
    PreloaderComponent(const PreloaderComponent& other);
    PreloaderComponent& operator=(const PreloaderComponent&) = delete;

    /// Replaces the load of the main scene (by default the scene manager's additive load of
    /// build index 1); set before Start.
    void SetLoadStarter(LoadStarter starter) { _loadStarter = std::move(starter); }

    /// Loads the layout file and finds this component's widgets in it; throws
    /// Platform::Ui::UiLayoutError naming the file and the field for a faulty file or a path that
    /// leads nowhere or to a node without the widget.
    /// Loads the layout onto `shownOn`, or onto a canvas of its own when that is null.
    PreloaderUi LoadUi(const std::filesystem::path& assetsFolder, Platform::Ui::Canvas* shownOn = nullptr) const;

    /// The canvas, once started; null before.
    Platform::Ui::Canvas* Canvas() const { return _ui.Canvas; }
    /// The bar's value (0 before Start).
    float Progress() const;

    static void LoadFields(PreloaderComponent& preloader, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Start() override;

private:
    Platform::Routine LoadingSequence();
    void SetBar(float value);

    std::string _layout;
    std::string _progressBar;
    std::string _progressBarContent;
    std::string _progressBarCanvasGroup;
    std::string _preloaderCanvasGroup;
    LoadStarter _loadStarter;
    PreloaderUi _ui;
};

} // namespace Game::Components
