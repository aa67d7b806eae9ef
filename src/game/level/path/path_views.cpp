/*
 * Ties the component names used in templates to their classes and field loaders.
 */
#include "game/level/path/path_views.h"

#include "game/level/path/path_view.h"
#include "game/level/path/road_view.h"

#include <string>
#include <utility>

namespace Game::Views::Gameplay {

namespace {

template <class T>
void RegisterPiece(Platform::ComponentRegistry& registry, std::string name) {
    // The wrapper is there because the loader takes the base class PathSegmentView, while
    // registration works with the concrete type T.
    registry.Register<T>(std::move(name), [](T& view, Platform::FieldReader& fields) { PathSegmentView::LoadFields(view, fields); });
}

} // namespace

void RegisterPathViews(Platform::ComponentRegistry& registry) {
    RegisterPiece<StartCircleView>(registry, "StartCircleView");
    RegisterPiece<CircleView>(registry, "CircleView");
    RegisterPiece<ArenaView>(registry, "ArenaView");
    // RoadView and PathView have loaders for their own type, so these are passed directly.
    registry.Register<RoadView>("RoadView", &RoadView::LoadFields);
    registry.Register<PathView>("PathView", &PathView::LoadFields);
}

} // namespace Game::Views::Gameplay
