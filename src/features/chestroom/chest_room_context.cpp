#include "features/chestroom/chest_room_context.h"

#include "features/chestroom/controllers/chest_room_controller.h"

namespace Tavix::Hyper::Features::ChestRoom {

void ChestRoomContext::InstallBindings() {
    Bind<ChestRoomModel>();
    BindController<Controllers::ChestRoomController>();
    BindFromHierarchy<Views::ChestRoomView>();
}

// The controller exists only once created here: without it the room would hear nothing.
void ChestRoomContext::OnInitialized() { CreateSingletonControllers(); }

} // namespace Tavix::Hyper::Features::ChestRoom
