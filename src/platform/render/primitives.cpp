/*
 * Builds each shape in a local MeshBuilder and returns the mesh that Build makes from it. Curved
 * and flat-sheet shapes hand AddSurface a function from (u, v) in [0, 1] to a position and normal,
 * and it samples a grid and stitches it; boxes and gems place their corners themselves. Each
 * triangle passes through AddTriangle, which takes its winding from the vertex normals, so a shape
 * must supply outward normals but need not order its corners. Vertices go in before the triangles
 * that index them.
 */
#include "platform/render/primitives.h"

#include <algorithm>
#include <cmath>

namespace Platform::Primitives {
namespace {

// Two steps around a circle would enclose no area.
constexpr int MinSegments = 3;
// One ring would leave a sphere with nothing but its two pole rows, and every triangle would
// collapse.
constexpr int MinRings = 2;
// Compared with the squared length of a cross product, which is four times the squared area. Legs
// of 0.0005 at a right angle give 2.5e-7, squared 6.25e-14, so that triangle is dropped.
constexpr float DegenerateArea = 1e-12f;
// The table of a gem spans this share of its radius.
constexpr float GemTableShare = 0.55f;

// Positions, normals and texture coordinates are parallel arrays: AddVertex alone grows them, one
// entry each, so a single index serves all three.
class MeshBuilder {
public:
    // Normalizes here, so callers may pass a normal of any non-zero length, as Cone does. Equal
    // positions are not merged, which lets faces meeting at an edge keep different normals.
    std::int32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
        _vertices.push_back(position);
        _normals.push_back(normal.normalized());
        _uv.push_back(uv);
        return static_cast<std::int32_t>(_vertices.size() - 1);
    }

    // Wound so that the face looks along its vertices' normals; slivers are left out.
    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
        auto at = [this](std::int32_t i) { return _vertices[static_cast<std::size_t>(i)]; };
        // The cross product points to the side given by the order a, b, c. For (0,0,0), (1,0,0),
        // (0,1,0) it is (0,0,1); with vertex normals of (0,0,-1) the dot product below is -3, and
        // the triangle is stored as a, c, b.
        Vector3 face = Vector3::Cross(at(b) - at(a), at(c) - at(a));
        // Poles and apexes rely on this: a whole grid row shares one point there, so one triangle
        // of each quad has no area. Its vertices stay in the arrays.
        if (face.sqrMagnitude() < DegenerateArea) return;
        auto normal = [this](std::int32_t i) { return _normals[static_cast<std::size_t>(i)]; };
        if (Vector3::Dot(face, normal(a) + normal(b) + normal(c)) < 0.0f) std::swap(b, c);
        _triangles.insert(_triangles.end(), {a, b, c});
    }

    // The corners must follow the rim in order, either way round, because the quad is split along
    // the diagonal from a to c.
    void AddQuad(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    // A flat face: its own vertices, all with the face normal.
    void AddFlatTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
        Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
        // `outward` only picks the side, so a rough direction is enough; the exact tilt comes from
        // the corners.
        if (Vector3::Dot(normal, outward) < 0.0f) normal = -normal;
        // The three AddVertex calls may run in any order, but each index still reaches the
        // parameter of its own corner.
        AddTriangle(AddVertex(a, normal, {0, 0}), AddVertex(b, normal, {1, 0}), AddVertex(c, normal, {0.5f, 1}));
    }

    // A grid of (columns + 1) × (rows + 1) vertices from a surface function, stitched into quads.
    template <typename Surface>
    void AddSurface(int columns, int rows, Surface surface) {
        // Indices start after the vertices already present, so a surface can be added to a builder
        // that holds other parts.
        std::int32_t first = static_cast<std::int32_t>(_vertices.size());
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                // The last column has u = 1 exactly. On a closed shape it repeats the positions of
                // column 0, so the texture ends at the seam instead of running backwards across
                // one quad. Both counts must be at least 1, or these divisions are by zero.
                float u = static_cast<float>(column) / static_cast<float>(columns);
                float v = static_cast<float>(row) / static_cast<float>(rows);
                auto [position, normal] = surface(u, v);
                AddVertex(position, normal, {u, v});
            }
        }
        // Row by row: with 4 columns each row holds 5 vertices, so column 2 of row 1 is first + 7.
        auto index = [first, columns](int column, int row) { return first + row * (columns + 1) + column; };
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                AddQuad(index(column, row), index(column + 1, row), index(column + 1, row + 1),
                        index(column, row + 1));
    }

    // A flat disc at height y facing `normal` (up or down).
    void AddDisc(float radius, float y, Vector3 normal, int segments) {
        std::int32_t center = AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
        std::int32_t first = static_cast<std::int32_t>(_vertices.size());
        // The rim's first point is repeated at the end, so the last fan triangle can use first +
        // segments without wrapping.
        for (int i = 0; i <= segments; ++i) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            float x = std::cos(angle), z = std::sin(angle);
            AddVertex({x * radius, y, z * radius}, normal, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
        }
        for (int i = 0; i < segments; ++i) AddTriangle(center, first + i, first + i + 1);
    }

    Mesh Build(std::string name) {
        Mesh mesh(std::move(name));
        mesh.SetVertices(_vertices);
        mesh.SetNormals(_normals);
        mesh.SetUVs(_uv);
        mesh.SetTriangles(_triangles);
        return mesh;
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::int32_t> _triangles;
};

// AddSurface unpacks the fields by position, so their order matters.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

// Unit vector in the xz plane: u = 0 is +x and u = 0.25 is +z.
Vector3 Around(float u) {
    float angle = 2.0f * Mathf::PI * u;
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

} // namespace

Mesh Box(Vector3 size) {
    MeshBuilder builder;
    Vector3 half = size * 0.5f;
    // Each face: its normal and two axes spanning it.
    const Vector3 faces[6][3] = {
        {Vector3::right(), Vector3::forward(), Vector3::up()}, {Vector3::left(), Vector3::forward(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::forward()}, {Vector3::down(), Vector3::right(), Vector3::forward()},
        {Vector3::forward(), Vector3::right(), Vector3::up()}, {Vector3::back(), Vector3::right(), Vector3::up()},
    };
    for (const auto& face : faces) {
        Vector3 normal = face[0], s = face[1], t = face[2];
        // Scaling by `half` keeps only the extent along the normal's axis. For size (2, 4, 6) the
        // top face has its centre at (0, 2, 0), ds = (1, 0, 0) and dt = (0, 0, 3).
        Vector3 center = Vector3::Scale(normal, half);
        Vector3 ds = Vector3::Scale(s, half), dt = Vector3::Scale(t, half);
        std::int32_t a = builder.AddVertex(center - ds - dt, normal, {0, 0});
        std::int32_t b = builder.AddVertex(center + ds - dt, normal, {1, 0});
        std::int32_t c = builder.AddVertex(center + ds + dt, normal, {1, 1});
        std::int32_t d = builder.AddVertex(center - ds + dt, normal, {0, 1});
        // Opposite faces share the same two axes, so this corner order suits just one of them;
        // AddTriangle turns the other.
        builder.AddQuad(a, b, c, d);
    }
    return builder.Build("Box");
}

Mesh Sphere(float radius, int segments, int rings) {
    MeshBuilder builder;
    builder.AddSurface(std::max(segments, MinSegments), std::max(rings, MinRings), [radius](float u, float v) {
        // Measured from the bottom pole: v = 0 points down, 0.5 lies on the equator and 1 points
        // up. The direction has unit length, so it doubles as the normal.
        float polar = Mathf::PI * v;
        Vector3 direction = Around(u) * std::sin(polar) + Vector3::down() * std::cos(polar);
        return SurfacePoint{direction * radius, direction};
    });
    return builder.Build("Sphere");
}

Mesh Capsule(float radius, float height, int segments, int capRings) {
    MeshBuilder builder;
    segments = std::max(segments, MinSegments);
    capRings = std::max(capRings, 1);
    // The caps are part of the height: height 2 and radius 0.5 leave 0.5 on each side of the
    // middle. A height below the diameter gives 0, and the shape becomes a sphere.
    float halfBody = std::max(0.0f, height * 0.5f - radius);
    // Rows run from the bottom pole through the two equators to the top pole.
    int rows = capRings * 2 + 1;
    builder.AddSurface(segments, rows, [=](float u, float v) {
        // AddSurface passes only v, so the row is recovered from it; rounding absorbs a product
        // that lands just below the whole number.
        int row = static_cast<int>(std::lround(v * static_cast<float>(rows)));
        bool top = row > capRings;
        // The equator occurs twice, once per cap. With capRings = 6, rows 6 and 7 both get capRow
        // 6 and polar π/2, but opposite offsets, and the quads between them form the straight
        // body.
        int capRow = top ? row - 1 : row;
        float polar = Mathf::PI * static_cast<float>(capRow) / static_cast<float>(capRings * 2);
        Vector3 direction = Around(u) * std::sin(polar) + Vector3::down() * std::cos(polar);
        Vector3 offset = Vector3::up() * (top ? halfBody : -halfBody);
        return SurfacePoint{direction * radius + offset, direction};
    });
    return builder.Build("Capsule");
}

Mesh Cylinder(float radius, float height, int segments) {
    MeshBuilder builder;
    segments = std::max(segments, MinSegments);
    float half = height * 0.5f;
    builder.AddSurface(segments, 1, [=](float u, float v) {
        Vector3 direction = Around(u);
        return SurfacePoint{direction * radius + Vector3::up() * (v * height - half), direction};
    });
    // The discs bring their own rim vertices, since the wall's normals point sideways and would
    // round off the edge.
    builder.AddDisc(radius, half, Vector3::up(), segments);
    builder.AddDisc(radius, -half, Vector3::down(), segments);
    return builder.Build("Cylinder");
}

Mesh Cone(float radius, float height, int segments) {
    MeshBuilder builder;
    segments = std::max(segments, MinSegments);
    float half = height * 0.5f;
    // Tilts the side normal to stand square to the slant. Radius 0.5 and height 1 give 0.5: the
    // normal (1 out, 0.5 up) against the slant (-0.5 out, 1 up) has dot product 0. A flat cone
    // avoids the division by zero.
    float slope = height > 0.0f ? radius / height : 0.0f;
    builder.AddSurface(segments, 1, [=](float u, float v) {
        Vector3 direction = Around(u);
        Vector3 normal = direction + Vector3::up() * slope;
        // The radius shrinks to 0 at v = 1, so the top row is one point, yet each column keeps its
        // own normal there.
        return SurfacePoint{direction * (radius * (1.0f - v)) + Vector3::up() * (v * height - half), normal};
    });
    builder.AddDisc(radius, -half, Vector3::down(), segments);
    return builder.Build("Cone");
}

Mesh Torus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments) {
    MeshBuilder builder;
    builder.AddSurface(std::max(ringSegments, MinSegments), std::max(tubeSegments, MinSegments),
                       [=](float u, float v) {
                           Vector3 ring = Around(u);
                           float angle = 2.0f * Mathf::PI * v;
                           // u goes round the ring and v round the tube, starting at the outer
                           // side. At v = 0.5 the normal points to the axis, so the default hole
                           // has radius 0.5 - 0.15 = 0.35.
                           Vector3 normal = ring * std::cos(angle) + Vector3::up() * std::sin(angle);
                           return SurfacePoint{ring * ringRadius + normal * tubeRadius, normal};
                       });
    return builder.Build("Torus");
}

Mesh Gem(float radius, float crownHeight, float pavilionHeight, int facets) {
    MeshBuilder builder;
    facets = std::max(facets, MinSegments);
    float tableRadius = radius * GemTableShare;
    Vector3 table{0, crownHeight, 0};
    Vector3 culet{0, -pavilionHeight, 0};
    for (int i = 0; i < facets; ++i) {
        Vector3 a = Around(static_cast<float>(i) / static_cast<float>(facets));
        Vector3 b = Around(static_cast<float>(i + 1) / static_cast<float>(facets));
        Vector3 girdleA = a * radius, girdleB = b * radius;
        Vector3 tableA = a * tableRadius + table, tableB = b * tableRadius + table;
        // Horizontal and midway between the two corners. At least three facets keep a and b from
        // being opposite, when their sum would be zero.
        Vector3 outward = (a + b).normalized();
        builder.AddFlatTriangle(table, tableA, tableB, Vector3::up());
        builder.AddFlatTriangle(girdleA, girdleB, tableB, outward);
        // Second half of a flat four-sided crown facet: its table and girdle edges are parallel,
        // so both halves get the same normal and shade as one.
        builder.AddFlatTriangle(girdleA, tableB, tableA, outward);
        builder.AddFlatTriangle(girdleA, girdleB, culet, outward);
    }
    return builder.Build("Gem");
}

Mesh Plane(float width, float depth) {
    MeshBuilder builder;
    builder.AddSurface(1, 1, [=](float u, float v) {
        return SurfacePoint{{(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::up()};
    });
    return builder.Build("Plane");
}

Mesh Grid(int columns, int rows, float cellSize) {
    MeshBuilder builder;
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    // The size follows from the cell count, so more cells widen the grid, while the texture
    // coordinates still span it once.
    float width = static_cast<float>(columns) * cellSize, depth = static_cast<float>(rows) * cellSize;
    builder.AddSurface(columns, rows, [=](float u, float v) {
        return SurfacePoint{{(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::up()};
    });
    return builder.Build("Grid");
}

Mesh Quad(float width, float height) {
    MeshBuilder builder;
    builder.AddSurface(1, 1, [=](float u, float v) {
        // u grows with x and v with y; the normal alone makes the winding face -z.
        return SurfacePoint{{(u - 0.5f) * width, (v - 0.5f) * height, 0.0f}, Vector3::back()};
    });
    return builder.Build("Quad");
}

} // namespace Platform::Primitives
