#include "ui/components/ui_components.h"

#include "ui/components/grid_component.h"
#include "ui/components/trigger_component.h"

namespace Game::Components {

void RegisterUiComponents(Platform::ComponentRegistry& registry) {
    if (!registry.Find(GridComponent::TemplateTypeName))
        registry.Register<GridComponent>(GridComponent::TemplateTypeName, &GridComponent::LoadFields);
    if (!registry.Find(TriggerComponent::TemplateTypeName))
        registry.Register<TriggerComponent>(TriggerComponent::TemplateTypeName, &TriggerComponent::LoadFields);
}

} // namespace Game::Components
