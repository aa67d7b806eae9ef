/*
 * Picks roads by a counter that keeps growing and is looped at each read.
 */
#include "game/level/data/roads_bundle.h"

#include "framework/values/list_ext.h"

namespace Game::DataTypes {

RoadData* RoadsBundle::GetNextRoad() {
    RoadData* road = Tavix::Basics::Extensions::ListExt::GetLooped(_roads, Index);
    ++Index;
    return road;
}

} // namespace Game::DataTypes
