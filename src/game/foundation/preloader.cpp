/*
 * Shows a progress bar while another scene loads, then fades itself out and unloads its own scene.
 * Start builds the UI from a layout file and resolves the widgets before it starts the coroutine,
 * which then uses the pointers in `_ui` without null checks. A wrong path or a missing widget
 * therefore throws in Start, before any loading begins. The nodes belong to the canvas, so the
 * canvas has to stay alive for as long as the sequence runs.
 */
#include "game/foundation/preloader.h"

#include "platform/ui/canvas_component.h"

#include "framework/tweens/tweener.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/ui/layout_loader.h"

namespace Game::Components {

namespace {

constexpr const char* LayoutFolder = "ui";
constexpr const char* LayoutExtension = ".json";

/// A canvas group seen as an alpha target of the tweens.
class GroupAlpha {
public:
    explicit GroupAlpha(Platform::Ui::CanvasGroup& group) : _group(group) {}
    float GetAlpha() const { return _group.alpha(); }
    void SetAlpha(float alpha) { _group.SetAlpha(alpha); }

private:
    Platform::Ui::CanvasGroup& _group;
};

std::string Describe(const std::string& path) { return path.empty() ? "the layout's root" : "'" + path + "'"; }

Platform::Ui::Node& FindNode(Platform::Ui::Node& root, const std::string& path, const std::string& file,
                             const char* field) {
    Platform::Ui::Node* node = path.empty() ? &root : root.Find(path);
    if (!node)
        throw Platform::Ui::UiLayoutError(file + ": " + field + ": the preloader expects a node at " +
                                          Describe(path) + ", and there is none.");
    return *node;
}

// Goes through FindNode first, so a path that leads nowhere and a node that lacks the widget give
// different messages, both naming the file and the field.
template <class Widget>
Widget& FindWidget(Platform::Ui::Node& root, const std::string& path, const std::string& file, const char* field,
                   const char* widgetName) {
    Widget* widget = FindNode(root, path, file, field).GetWidget<Widget>();
    if (!widget)
        throw Platform::Ui::UiLayoutError(file + ": " + field + ": the preloader expects a " + widgetName +
                                          " on " + Describe(path) + ", and there is none.");
    return *widget;
}

} // namespace

// `_ui` is left out and starts empty, because its pointers would lead into the other preloader's
// canvas. The load starter is copied too, so a clone waits for the same kind of load.
PreloaderComponent::PreloaderComponent(const PreloaderComponent& other)
    : Cloneable(other),
      _layout(other._layout),
      _progressBar(other._progressBar),
      _progressBarContent(other._progressBarContent),
      _progressBarCanvasGroup(other._progressBarCanvasGroup),
      _preloaderCanvasGroup(other._preloaderCanvasGroup),
      _loadStarter(other._loadStarter) {}

void PreloaderComponent::LoadFields(PreloaderComponent& preloader, Platform::FieldReader& fields) {
    fields.Read("_layout", preloader._layout);
    fields.Read("_progressBar", preloader._progressBar);
    fields.Read("_progressBarContent", preloader._progressBarContent);
    fields.Read("_progressBarCanvasGroup", preloader._progressBarCanvasGroup);
    fields.Read("_preloaderCanvasGroup", preloader._preloaderCanvasGroup);
    // Only the layout name is required: an empty node path is valid and means the layout's root.
    if (preloader._layout.empty()) fields.Fail("_layout", "must name a layout of assets/ui");
}

void PreloaderComponent::Register(Platform::ComponentRegistry& registry) {
    registry.Register<PreloaderComponent>(TemplateTypeName, &PreloaderComponent::LoadFields);
}

PreloaderUi PreloaderComponent::LoadUi(const std::filesystem::path& assetsFolder, Platform::Ui::Canvas* shownOn) const {
    const std::filesystem::path file = assetsFolder / LayoutFolder / (_layout + LayoutExtension);
    const std::string name = file.string();
    PreloaderUi ui;
    if (!shownOn) {
        // The canvas lives on the heap, so the raw pointers into it stay valid when the
        // PreloaderUi that owns it is moved.
        ui.OwnCanvas = std::make_unique<Platform::Ui::Canvas>(Platform::Ui::CanvasSettings::DefaultReferenceResolution);
        shownOn = ui.OwnCanvas.get();
    }
    ui.Canvas = shownOn;
    // The searches below start from the added layout root, not the canvas root, so other content
    // on a shared canvas is not searched.
    Platform::Ui::Node& root = ui.Canvas->root().AddChild(Platform::Ui::LoadLayout(file));
    ui.ProgressBar = &FindWidget<Platform::Ui::Slider>(root, _progressBar, name, "_progressBar", "Slider");
    ui.ProgressBarContent = &FindNode(root, _progressBarContent, name, "_progressBarContent");
    ui.ProgressBarCanvasGroup = &FindWidget<Platform::Ui::CanvasGroup>(root, _progressBarCanvasGroup, name,
                                                                       "_progressBarCanvasGroup", "CanvasGroup");
    ui.PreloaderCanvasGroup = &FindWidget<Platform::Ui::CanvasGroup>(root, _preloaderCanvasGroup, name,
                                                                     "_preloaderCanvasGroup", "CanvasGroup");
    return ui;
}

float PreloaderComponent::Progress() const { return _ui.ProgressBar ? _ui.ProgressBar->value() : 0.0f; }

void PreloaderComponent::Start() {
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) throw std::logic_error("PreloaderComponent on '" + name() + "' needs a running engine to start.");
    auto* shown = gameObject().GetComponent<Platform::Ui::CanvasComponent>();
    // Must come before the coroutine starts, since SetBar dereferences the slider unchecked.
    _ui = LoadUi(engine->AssetsFolder(), shown ? &shown->canvas() : nullptr);
    StartCoroutine(LoadingSequence());
}

void PreloaderComponent::SetBar(float value) { _ui.ProgressBar->SetValue(value); }

Platform::Routine PreloaderComponent::LoadingSequence() {
    Platform::SceneManager& scenes = gameObject().manager();
    const std::shared_ptr<Platform::AsyncOperation> load =
        _loadStarter ? _loadStarter() : scenes.LoadSceneAsync(MainSceneBuildIndex, Platform::LoadSceneMode::Additive);
    SetBar(0.0f);
    // Either condition ends the wait: a load that is done without having reported 0.9 does not
    // hold the sequence up, and one that reaches 0.9 lets it go on before it is done. A progress
    // of 0.5 puts the bar at 0.15.
    while (!load->IsDone() && load->Progress() < MaxProgress) {
        SetBar(load->Progress() * VisualProgressFactor);
        co_await Platform::NextFrame{};
    }

    // Read once, before the tween moves the bar; reading it inside the callback would compound the
    // steps. From a start of 0.2, p = 0.5 gives 0.2 + 0.8 × 0.5 = 0.6, and p = 1 gives 1.
    const float start = Progress();
    co_await Tavix::Animation::Tweener::Tween(ProgressTime,
                                              [this, start](float p) { SetBar(start + (1.0f - start) * p); });

    _ui.ProgressBarContent->SetActive(false);
    // A local of the coroutine, so it survives the suspension while the tween drives it.
    GroupAlpha bar(*_ui.ProgressBarCanvasGroup);
    co_await Tavix::Animation::Tweener::TweenAlphaToZero(bar, ProgressFadeTime);
    GroupAlpha preloader(*_ui.PreloaderCanvasGroup);
    co_await Tavix::Animation::Tweener::TweenAlphaToZero(preloader, PrealoderFadeTime);

    // Stays last, because this scene holds the component itself and later code could not count on
    // its members.
    scenes.UnloadSceneAsync(gameObject().scene());
}

} // namespace Game::Components
