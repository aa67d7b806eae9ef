#pragma once
// Procedural meshes around the origin with y up, outward normals and texture coordinates in
// [0, 1]; all but the gem are centred on the origin. Segment counts below the minimum a shape needs are raised to it.

#include "platform/render/mesh.h"

namespace Platform::Primitives {

inline constexpr int DefaultSegments = 24;
inline constexpr int DefaultRings = 12;

/// A box with flat faces (four vertices per face).
Mesh Box(Vector3 size = Vector3::one());
/// A latitude-longitude sphere.
Mesh Sphere(float radius = 0.5f, int segments = DefaultSegments, int rings = DefaultRings);
/// A cylinder with round ends along y; height is the total length, caps included.
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = DefaultSegments, int capRings = DefaultRings / 2);
/// A cylinder along y with flat caps.
Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = DefaultSegments);
/// A cone along y: the base at -height/2, the apex at +height/2.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = DefaultSegments);
/// A ring around the y axis.
Mesh Torus(float ringRadius = 0.5f, float tubeRadius = 0.15f, int ringSegments = DefaultSegments,
           int tubeSegments = DefaultRings);
/// A cut gem with flat facets: a table on top, a crown down to the girdle at y = 0 and a
/// pavilion down to a point.
Mesh Gem(float radius = 0.5f, float crownHeight = 0.25f, float pavilionHeight = 0.5f, int facets = 8);
/// A flat rectangle in the xz plane facing up.
Mesh Plane(float width = 10.0f, float depth = 10.0f);
/// The same rectangle divided into columns × rows cells, for surfaces that bend or scroll.
Mesh Grid(int columns = 10, int rows = 10, float cellSize = 1.0f);
/// A rectangle in the xy plane facing -z, towards a camera looking along +z (billboards, text).
Mesh Quad(float width = 1.0f, float height = 1.0f);

} // namespace Platform::Primitives
