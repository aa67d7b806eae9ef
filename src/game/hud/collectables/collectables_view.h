#pragma once
// The run's counters ("CollectablesView", a HUD document of its own): the mobs and the gems
// collected in this level. Document nodes: "Panel" (a HidableComponent), "Panel/Mobs" (the mob
// counter's group, hidden in gem-rush levels), "Panel/Mobs/Icon" (Image tinted in the hero's
// colour), "Panel/Mobs/Count" and "Panel/Gems/Count" (Text, plain integers).

#include <cstdint>
#include <string_view>

#include "game/hud/canvas/hud_document_view.h"
#include "platform/math/color.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"

namespace Game::Views::Canvas {

class CollectablesView : public Platform::Cloneable<CollectablesView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "CollectablesView";

    CollectablesView() = default;
    CollectablesView(const CollectablesView& other) : Cloneable(other) {}

    void Show();
    void Hide(bool immediate = false);
    void SetMobsCounterVisible(bool visible);
    void SetMobsColor(Platform::Color color);
    void SetMobs(std::int32_t count);
    void SetGems(std::int32_t count);

    Components::HidableComponent* Hidable() const { return DocumentRoot() ? _parts.panel : nullptr; }

    static void LoadFields(CollectablesView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Parts {
        Components::HidableComponent* panel = nullptr;
        Platform::Ui::Node* mobs = nullptr;
        Platform::Ui::Image* mobIcon = nullptr;
        Platform::Ui::Text* mobsText = nullptr;
        Platform::Ui::Text* gemsText = nullptr;
    };
    static Parts FindParts(Platform::Ui::Node& root, std::string_view source);

    Parts _parts;
};

} // namespace Game::Views::Canvas
