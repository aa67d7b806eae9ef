#pragma once
// The level's scene object: the five containers under which the object factory makes the
// objects of a level.
//
// Template fields: "_pathContainer", "_obstacleContainer", "_mobsContainer", "_gemsContainer",
// "_lavaContainer", each the path of a child object in the template.

#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

class LevelView final : public Platform::Cloneable<LevelView> {
public:
    /// Start platform, road pieces, circle platforms and the arena.
    Platform::Transform& PathContainer() const { return Require(_pathContainer, "_pathContainer"); }
    /// Obstacles, painters, rotating circles and walls.
    Platform::Transform& ObstacleContainer() const { return Require(_obstacleContainer, "_obstacleContainer"); }
    Platform::Transform& MobsContainer() const { return Require(_mobsContainer, "_mobsContainer"); }
    Platform::Transform& GemsContainer() const { return Require(_gemsContainer, "_gemsContainer"); }
    /// Lava pools and their trigger volumes.
    Platform::Transform& LavaContainer() const { return Require(_lavaContainer, "_lavaContainer"); }

    static void LoadFields(LevelView& view, Platform::FieldReader& fields);

private:
    /// The container; throws std::logic_error naming the field when it is not set or destroyed.
    Platform::Transform& Require(const Platform::ObjectRef<Platform::Transform>& container, const char* field) const;

    Platform::ObjectRef<Platform::Transform> _pathContainer;
    Platform::ObjectRef<Platform::Transform> _obstacleContainer;
    Platform::ObjectRef<Platform::Transform> _mobsContainer;
    Platform::ObjectRef<Platform::Transform> _gemsContainer;
    Platform::ObjectRef<Platform::Transform> _lavaContainer;
};

} // namespace Game::Views::Gameplay
