/*
 * Fills the chest room's model from the stored key balance and the designer's weighted reward
 * lists.
 */
#include "features/chestroom/chest_room_model.h"

namespace Tavix::Hyper::Features::ChestRoom {

void ChestRoomModel::Init(const Data::ChestRoomSettings& settings, const Data::ChestRoomUserProgress& progress) {
    KeysBalance = progress.KeysBalance;
    // Cleared first, so a second Init replaces the tables instead of adding every entry again.
    _bestRewards.Clear();
    _regularRewards.Clear();
    for (const Data::ChestRoomRewardData& entry : settings.BestRewards)
        _bestRewards.Add(entry.ToRewardData(), entry.Probability);
    for (const Data::ChestRoomRewardData& entry : settings.RegularRewards)
        _regularRewards.Add(entry.ToRewardData(), entry.Probability);
}

} // namespace Tavix::Hyper::Features::ChestRoom
