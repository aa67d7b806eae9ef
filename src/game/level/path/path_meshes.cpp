/*
 * Makes piece meshes by adding quads to a SurfaceBuilder, with the walking surface and the sides
 * in separate sub-meshes. Discs are a fan of wedges around the centre and plates a single quad
 * with two sides. A road profile is a grid: Rows gives the heights along z, Section the points
 * across x, and each pair of neighbouring rows and points spans one quad. Measures are checked
 * before any geometry is made, and bad ones throw std::invalid_argument.
 */
#include "game/level/path/path_meshes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/data/road_position_data.h"
#include "game/level/path/road_view.h"
#include "game/level/path/surface_builder.h"

namespace Game::Views::Gameplay {
namespace {

using Constants::RoadProfileType;
using Platform::Vector3;

constexpr int SurfaceSubMesh = 0;
constexpr int SideSubMesh = 1;
constexpr int PieceSubMeshCount = 2;
constexpr int DiscSegments = 32;
/// Share of the modelled length taken by each end ramp of a split profile.
constexpr float SplitRampShare = 0.1f;

/// One point of a profile's cross-section: its x and whether it lies on the raised part.
struct SectionPoint {
    float x;
    bool raised;
};

/// One row across the road at a modelled z: the height of the whole row and how much of the
/// raised part's step it carries (0 at the ends of a ramp, 1 in between).
struct ProfileRow {
    float z;
    float y;
    float step;
};

// The isfinite test is needed for NaN, which would pass a plain `value <= 0` comparison.
void RequirePositive(float value, const char* what) {
    if (!std::isfinite(value) || value <= 0.0f)
        throw std::invalid_argument(std::string("Road profile shape: ") + what + " is " + std::to_string(value) +
                                    "; it must be a finite number > 0");
}

// A split profile lists the dividing line twice, once at each height, so the span between the two
// points has no width and forms the vertical wall of the step. For a line at x = 1 with the left
// raised and HalfWidth 2.5, the points are -2.5 and 1 raised, then 1 and 2.5 low.
std::vector<SectionPoint> Section(RoadProfileType type, const RoadProfileShape& shape) {
    const float w = shape.HalfWidth;
    if (!DataTypes::RoadPositionData::IsSplit(type)) return {{-w, false}, {w, false}};
    const float middle = DataTypes::RoadPositionData::DividingLineShare(type) * shape.MaxOffsetX;
    // Written as a negated comparison so that a NaN is refused too. A line on or beyond an edge
    // would leave one part without width.
    if (!(std::abs(middle) < w))
        throw std::invalid_argument("Road profile shape: the dividing line at x " + std::to_string(middle) +
                                    " lies outside the road's half width " + std::to_string(w));
    const bool leftRaised = type == RoadProfileType::LeftHalf || type == RoadProfileType::LeftThird;
    return {{-w, leftRaised}, {middle, leftRaised}, {middle, !leftRaised}, {w, !leftRaised}};
}

// Rows are listed by rising z, and the first and last have height and step 0, so pieces of
// different profiles meet at y = 0. The slides change the height of the whole row; split profiles
// leave it at 0 and change only the step.
std::vector<ProfileRow> Rows(RoadProfileType type, const RoadProfileShape& shape) {
    const float length = RoadView::DefaultRoadScale;
    const float h = shape.SlideHeight;
    switch (type) {
    case RoadProfileType::Flat:
        return {{0.0f, 0.0f, 0.0f}, {length, 0.0f, 0.0f}};
    case RoadProfileType::Slide:
        return {{0.0f, 0.0f, 0.0f}, {length * 0.5f, h, 0.0f}, {length, 0.0f, 0.0f}};
    case RoadProfileType::DoubleSlide:
        return {{0.0f, 0.0f, 0.0f},
                {length * 0.25f, h, 0.0f},
                {length * 0.5f, 0.0f, 0.0f},
                {length * 0.75f, h, 0.0f},
                {length, 0.0f, 0.0f}};
    case RoadProfileType::LeftHalf:
    case RoadProfileType::LeftThird:
    case RoadProfileType::RightHalf:
    case RoadProfileType::RightThird: {
        // For a modelled length of 10 the ramps would cover z 0 to 1 and 9 to 10, with the full
        // step between them.
        const float ramp = length * SplitRampShare;
        return {{0.0f, 0.0f, 0.0f}, {ramp, 0.0f, 1.0f}, {length - ramp, 0.0f, 1.0f}, {length, 0.0f, 0.0f}};
    }
    }
    throw std::invalid_argument("Road profile type " + std::to_string(static_cast<int>(type)) +
                                " has no mesh; the profiles are 0 (Flat) to 6 (RightThird)");
}

const char* ProfileName(RoadProfileType type) {
    switch (type) {
    case RoadProfileType::Flat: return "road_flat";
    case RoadProfileType::Slide: return "road_slide";
    case RoadProfileType::DoubleSlide: return "road_double_slide";
    case RoadProfileType::LeftHalf: return "road_left_half";
    case RoadProfileType::LeftThird: return "road_left_third";
    case RoadProfileType::RightHalf: return "road_right_half";
    case RoadProfileType::RightThird: return "road_right_third";
    }
    // Not reached from BuildRoadProfileMeshes, because Rows has already thrown for any other
    // value.
    return "road";
}

void AddSides(SurfaceBuilder& builder, float halfWidth, float topLeft0, float topLeft1, float topRight0,
              float topRight1, float z0, float z1) {
    // The bottom is fixed and does not follow the surface, so with the default step of 0.6 a
    // raised edge has a side 1.1 high.
    const float bottom = -PathSideDepth;
    // The corner order decides which way a face points: for corners a, b, c the cross product (b -
    // a) x (c - a) points outwards, to -x here and to +x for the other side. Reversing the order
    // would turn the face inwards.
    builder.AddQuad(SideSubMesh, {-halfWidth, topLeft0, z0}, {-halfWidth, bottom, z0}, {-halfWidth, bottom, z1},
                    {-halfWidth, topLeft1, z1});
    builder.AddQuad(SideSubMesh, {halfWidth, topRight0, z0}, {halfWidth, topRight1, z1}, {halfWidth, bottom, z1},
                    {halfWidth, bottom, z0});
}

} // namespace

Platform::Mesh BuildDiscMesh(float radius) {
    RequirePositive(radius, "the disc radius");
    SurfaceBuilder builder(PieceSubMeshCount);
    // Centred at z = radius so that the disc starts at z = 0 like the other pieces.
    const Vector3 centre{0.0f, 0.0f, radius};
    const Vector3 down{0.0f, -PathSideDepth, 0.0f};
    auto rim = [&](int i) {
        // The angle runs from +z towards +x: i = 0 gives z = 2 radius and i = 8 a quarter turn, x
        // = radius. The modulo makes point 32 identical to point 0, so the rim closes without a
        // rounding gap.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % DiscSegments) / DiscSegments;
        return centre + Vector3{radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
    };
    for (int i = 0; i < DiscSegments; ++i) {
        const Vector3 a = rim(i);
        const Vector3 b = rim(i + 1);
        // The centre is given as first and last corner, which folds the quad into a triangle.
        builder.AddQuad(SurfaceSubMesh, centre, a, b, centre);
        builder.AddQuad(SideSubMesh, a, a + down, b + down, b);
    }
    return builder.Build("Circle");
}

Platform::Mesh BuildPlateMesh(float width, float length) {
    RequirePositive(width, "the plate width");
    RequirePositive(length, "the plate length");
    SurfaceBuilder builder(PieceSubMeshCount);
    const float w = width * 0.5f;
    builder.AddQuad(SurfaceSubMesh, {-w, 0.0f, 0.0f}, {-w, 0.0f, length}, {w, 0.0f, length}, {w, 0.0f, 0.0f});
    AddSides(builder, w, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, length);
    return builder.Build("Arena");
}

RoadProfileMeshes BuildRoadProfileMeshes(RoadProfileType type, const RoadProfileShape& shape) {
    // All four measures are checked for every type, even those the chosen profile does not use.
    RequirePositive(shape.HalfWidth, "HalfWidth");
    RequirePositive(shape.MaxOffsetX, "MaxOffsetX");
    RequirePositive(shape.StepHeight, "StepHeight");
    RequirePositive(shape.SlideHeight, "SlideHeight");
    const std::vector<ProfileRow> rows = Rows(type, shape);
    const std::vector<SectionPoint> section = Section(type, shape);
    auto at = [&](const SectionPoint& point, const ProfileRow& row) {
        // On a split profile's ramp the raised side goes from row.step 0 to 1, by default from y =
        // 0 to 0.6, while the low side stays at 0.
        return Vector3{point.x, row.y + (point.raised ? row.step * shape.StepHeight : 0.0f), row.z};
    };

    SurfaceBuilder visible(PieceSubMeshCount);
    SurfaceBuilder collider(1);
    // Four rows and four section points, as in a split profile, give 3 x 3 = 9 surface quads; a
    // Slide has 2.
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
        const ProfileRow& near = rows[k];
        const ProfileRow& far = rows[k + 1];
        for (std::size_t j = 0; j + 1 < section.size(); ++j) {
            const Vector3 a = at(section[j], near), b = at(section[j], far);
            const Vector3 c = at(section[j + 1], far), d = at(section[j + 1], near);
            visible.AddQuad(SurfaceSubMesh, a, b, c, d);
            collider.AddQuad(SurfaceSubMesh, a, b, c, d);
        }
        // Sides follow the outermost section points, so a raised edge gets a taller side. They go
        // only into the visible mesh.
        AddSides(visible, shape.HalfWidth, at(section.front(), near).y, at(section.front(), far).y,
                 at(section.back(), near).y, at(section.back(), far).y, near.z, far.z);
    }
    const std::string name = ProfileName(type);
    return {std::make_shared<const Platform::Mesh>(visible.Build(name)),
            std::make_shared<const Platform::Mesh>(collider.Build(name + "_collider"))};
}

} // namespace Game::Views::Gameplay
