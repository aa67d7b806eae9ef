#pragma once
// The meshes of path pieces made in code: round platforms, arena plates and the road profiles.
//
// Layout shared by every piece: sub-mesh 0 is the walking surface (the path's common material),
// sub-mesh 1 the sides below its edges (the second material, drawn as lava on pieces with
// lava). Pieces start at their own z = 0 and run along +z; x is centred on 0; the surface of a
// flat piece lies at y = 0.

#include <memory>

#include "game/foundation/constants/level_types.h"
#include "platform/render/mesh.h"

namespace Game::Views::Gameplay {

/// How far the sides reach below the walking surface.
inline constexpr float PathSideDepth = 0.5f;

/// A round platform of the given radius, from z = 0 to z = 2 radius.
Platform::Mesh BuildDiscMesh(float radius);
/// A rectangular plate of the given width (x) and length (z), from z = 0 to z = length.
Platform::Mesh BuildPlateMesh(float width, float length);

/// The cross-section measures of the road profiles.
struct RoadProfileShape {
    /// The surface runs over x in [-HalfWidth, HalfWidth].
    float HalfWidth = 2.5f;
    /// The hero's lateral limit: a split profile's dividing line lies at the same share of it
    /// as the steering limits of its road pieces.
    float MaxOffsetX = 2.0f;
    /// Height of the raised part of a split profile.
    float StepHeight = 0.6f;
    /// Height of each hump of the slide profiles.
    float SlideHeight = 1.0f;
};

/// A road profile's visible mesh (surface and sides) and its collision surface (the walking
/// surface alone), modelled from z = 0 to z = RoadView::DefaultRoadScale.
struct RoadProfileMeshes {
    std::shared_ptr<const Platform::Mesh> Mesh;
    std::shared_ptr<const Platform::Mesh> ColliderMesh;
};

/// Flat: level. Slide: one hump, rising to SlideHeight half way and back to 0. DoubleSlide: two
/// humps. LeftHalf, LeftThird: the part left of the dividing line raised by StepHeight, with a
/// ramp at each end so the piece meets its flat neighbours at y = 0; RightHalf, RightThird: the
/// right part. Throws std::invalid_argument for a value outside the enumeration or a shape
/// whose measures are not finite and > 0, or whose dividing line lies outside the road.
RoadProfileMeshes BuildRoadProfileMeshes(Constants::RoadProfileType type, const RoadProfileShape& shape = {});

} // namespace Game::Views::Gameplay
