#pragma once
// A UI canvas on a scene object ("Canvas" in templates): owns a Ui::Canvas, made when the object
// wakes at the current screen size, with the named layout (assets/ui/<layout>.json) under its
// root. While enabled on an active object it is drawn in the UI phase (by sort order) and its
// widgets receive pointers. Views reach nodes by path from root().
//
// The host installs CanvasServices (fonts, event system, layouts folder, screen size) with
// ScopedCanvasServices before it builds scenes. Without them a canvas still works headless: no
// fonts (texts are not measured), no pointers, no layout file.
//
// Template fields: {"layout"?: file name without ".json", "sortOrder"?: integer,
// "matchWidthOrHeight"?: 0…1}.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/canvas.h"

namespace Platform::Ui {

class EventSystem;
class Fonts;
class CanvasComponent;

/// What canvas components need from the host, and the list of those to draw.
class CanvasServices {
public:
    /// `fonts` and `events` may be null (headless tests); both must outlive the services.
    CanvasServices(Fonts* fonts, EventSystem* events, std::filesystem::path layoutsFolder, Vector2 screenSize);
    ~CanvasServices();
    CanvasServices(const CanvasServices&) = delete;
    CanvasServices& operator=(const CanvasServices&) = delete;

    /// The services the host installed, or null.
    static CanvasServices* Current();

    Fonts* fonts() const { return _fonts; }
    EventSystem* events() const { return _events; }
    const std::filesystem::path& layoutsFolder() const { return _layoutsFolder; }
    Vector2 screenSize() const { return _screenSize; }
    /// Resizes every canvas listed and the ones made later.
    void SetScreenSize(Vector2 pixels);

    /// The enabled canvases, by sort order (then in the order they were enabled).
    std::span<CanvasComponent* const> Canvases();

private:
    friend class CanvasComponent;
    void Add(CanvasComponent& canvas);
    void Remove(CanvasComponent& canvas);

    Fonts* _fonts;
    EventSystem* _events;
    std::filesystem::path _layoutsFolder;
    Vector2 _screenSize;
    std::vector<CanvasComponent*> _canvases;
};

class ScopedCanvasServices {
public:
    explicit ScopedCanvasServices(CanvasServices& services);
    ~ScopedCanvasServices();
    ScopedCanvasServices(const ScopedCanvasServices&) = delete;
    ScopedCanvasServices& operator=(const ScopedCanvasServices&) = delete;

private:
    CanvasServices* _previous;
};

class CanvasComponent final : public Cloneable<CanvasComponent> {
public:
    CanvasComponent() = default;
    /// Copies the layout name and settings; the copy makes its own canvas when it wakes.
    CanvasComponent(const CanvasComponent& other);
    ~CanvasComponent() override;

    /// The layout file name under the layouts folder, without ".json"; empty for none.
    std::string layout;
    CanvasSettings settings;

    /// The canvas; made at Awake, or here for a component that has not woken yet.
    Canvas& canvas();
    Node& root() { return canvas().root(); }

    static void LoadFields(CanvasComponent& component, FieldReader& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasServices;
    std::unique_ptr<Canvas> _canvas;
    CanvasServices* _services = nullptr;
};

/// Registers CanvasComponent as "Canvas".
void RegisterCanvasComponent(ComponentRegistry& registry);

} // namespace Platform::Ui
