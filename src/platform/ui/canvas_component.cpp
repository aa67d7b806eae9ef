/*
 * Ties scene components that own a canvas to the services the host has installed. Enabling a
 * component adds it to the current services, which size its canvas and pass it to the event
 * system; disabling or destroying it undoes this. The services list holds plain pointers and each
 * listed component points back, so whichever side is destroyed first clears the link.
 */
#include "platform/ui/canvas_component.h"

#include <algorithm>
#include <utility>

#include "platform/ui/event_system.h"
#include "platform/ui/layout_loader.h"

namespace Platform::Ui {

namespace {

CanvasServices* current = nullptr;

} // namespace

CanvasServices::CanvasServices(Fonts* fonts, EventSystem* events, std::filesystem::path layoutsFolder, Vector2 screenSize)
    : _fonts(fonts), _events(events), _layoutsFolder(std::move(layoutsFolder)), _screenSize(screenSize) {}

// Clearing the back pointer keeps a component that outlives the services from calling Remove on
// them later.
CanvasServices::~CanvasServices() {
    for (CanvasComponent* canvas : _canvases) {
        if (_events) _events->RemoveCanvas(canvas->canvas());
        canvas->_services = nullptr;
    }
}

CanvasServices* CanvasServices::Current() { return current; }

void CanvasServices::SetScreenSize(Vector2 pixels) {
    _screenSize = pixels;
    for (CanvasComponent* canvas : _canvases) canvas->canvas().SetScreenSize(pixels);
}

// The strict comparison never swaps equal orders, which keeps them in the order they were enabled.
// Sorting on each call picks up changed sort orders. The span views the list itself, so enabling
// or disabling a canvas can invalidate it.
std::span<CanvasComponent* const> CanvasServices::Canvases() {
    // Insertion sort: stable and in place; there are few canvases.
    for (std::size_t i = 1; i < _canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && _canvases[j]->canvas().sortOrder() < _canvases[j - 1]->canvas().sortOrder(); --j)
            std::swap(_canvases[j], _canvases[j - 1]);
    return _canvases;
}

void CanvasServices::Add(CanvasComponent& canvas) {
    // A component belongs to one list at a time; a repeated add would otherwise draw it twice.
    if (canvas._services) return;
    canvas._services = this;
    _canvases.push_back(&canvas);
    // The canvas may have been made, or last listed, before a resize that did not reach it.
    canvas.canvas().SetScreenSize(_screenSize);
    if (_events) _events->AddCanvas(canvas.canvas());
}

void CanvasServices::Remove(CanvasComponent& canvas) {
    if (canvas._services != this) return;
    if (_events) _events->RemoveCanvas(canvas.canvas());
    std::erase(_canvases, &canvas);
    canvas._services = nullptr;
}

// Remembering the previous services lets scopes nest, provided they end in reverse order.
ScopedCanvasServices::ScopedCanvasServices(CanvasServices& services) : _previous(current) { current = &services; }

ScopedCanvasServices::~ScopedCanvasServices() { current = _previous; }

CanvasComponent::CanvasComponent(const CanvasComponent& other)
    : Cloneable(other), layout(other.layout), settings(other.settings) {}

CanvasComponent::~CanvasComponent() {
    // Runs while _canvas still exists, as members are destroyed after this body; Remove needs the
    // canvas to unregister it.
    if (_services) _services->Remove(*this);
}

Canvas& CanvasComponent::canvas() {
    if (!_canvas) {
        const CanvasServices* services = CanvasServices::Current();
        // Without services the screen equals the reference resolution, so the scale factor is 1.
        // The canvas copies the settings here, and later edits to the component's settings do not
        // reach it.
        const Vector2 screen = services ? services->screenSize() : settings.referenceResolution;
        _canvas = std::make_unique<Canvas>(screen, settings, services ? services->fonts() : nullptr);
    }
    return *_canvas;
}

void CanvasComponent::Awake() {
    Canvas& own = canvas();
    const CanvasServices* services = CanvasServices::Current();
    if (!layout.empty() && services) own.root().AddChild(LoadLayout(services->layoutsFolder() / (layout + ".json")));
}

void CanvasComponent::OnEnable() {
    if (CanvasServices* services = CanvasServices::Current()) services->Add(*this);
}

void CanvasComponent::OnDisable() {
    // Uses the services that listed this component, which need not be the current ones any more.
    if (_services) _services->Remove(*this);
}

void CanvasComponent::LoadFields(CanvasComponent& component, FieldReader& fields) {
    fields.ReadOptional("layout", component.layout);
    fields.ReadOptional("sortOrder", component.settings.sortOrder);
    // The negated range test also refuses NaN.
    if (fields.ReadOptional("matchWidthOrHeight", component.settings.matchWidthOrHeight) &&
        !(component.settings.matchWidthOrHeight >= 0.0f && component.settings.matchWidthOrHeight <= 1.0f))
        fields.Fail("matchWidthOrHeight", "must be within [0, 1]");
}

} // namespace Platform::Ui

namespace Platform::Ui {

void RegisterCanvasComponent(ComponentRegistry& registry) {
    registry.Register<CanvasComponent>("Canvas", &CanvasComponent::LoadFields);
}

} // namespace Platform::Ui
