/*
 * Sets up the missions module in its context. InstallBindings registers the model, the controllers
 * and the views taken from the hierarchy; OnInitialized then creates the controllers, so the
 * bindings must be in place by that time.
 */
#include "features/missions/missions_context.h"

#include "features/missions/controllers/missions_controllers.h"

namespace Tavix::Hyper::Features::Missions {

std::unique_ptr<Platform::Component> MissionsContext::Clone() const {
    auto copy = std::make_unique<MissionsContext>();
    // The host is carried over; bindings installed in this context are not.
    copy->SetHost(Host());
    return copy;
}

void MissionsContext::InstallBindings() {
    Bind<MissionsModel>();
    BindController<Controllers::MissionsController>();
    BindController<Controllers::MissionsIndicatorController>();
    BindController<Controllers::MissionsNotifierController>();
    BindController<Controllers::MissionsPopupController>();
    BindFromHierarchy<Views::MissionsIndicatorView>();
    BindFromHierarchy<Views::MissionsNotifierView>();
    BindFromHierarchy<Views::MissionsPopupView>();
}

// The module's controllers exist only once created here: without them it would hear nothing.
void MissionsContext::OnInitialized() { CreateSingletonControllers(); }

} // namespace Tavix::Hyper::Features::Missions
