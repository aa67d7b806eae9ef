/*
 * Registers the grid component unless its type name is already known to the registry, whoever put
 * it there.
 */
#include "ui/components/ui_components.h"

#include "ui/components/grid_component.h"

namespace Game::Components {

void RegisterUiComponents(Platform::ComponentRegistry& registry) {
    if (!registry.Find(GridComponent::TemplateTypeName))
        registry.Register<GridComponent>(GridComponent::TemplateTypeName, &GridComponent::LoadFields);
}

} // namespace Game::Components
