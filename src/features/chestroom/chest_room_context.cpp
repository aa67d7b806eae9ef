#include "features/chestroom/chest_room_context.h"

#include "features/chestroom/controllers/chest_room_controller.h"

namespace Tavix::Hyper::Features::ChestRoom {

std::unique_ptr<Platform::Component> ChestRoomContext::Clone() const {
    auto copy = std::make_unique<ChestRoomContext>();
    copy->SetHost(Host());
    return copy;
}

void ChestRoomContext::InstallBindings() {
    Bind<ChestRoomModel>();
    BindController<Controllers::ChestRoomController>();
    BindFromHierarchy<Views::ChestRoomView>();
}

// The controller exists only once created here: without it the room would hear nothing.
void ChestRoomContext::OnInitialized() { CreateSingletonControllers(); }

} // namespace Tavix::Hyper::Features::ChestRoom
