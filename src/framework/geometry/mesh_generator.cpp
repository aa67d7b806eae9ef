/*
 * Turns a sprite region and two counts into a flat grid mesh. The settings come from the
 * constructor or from template fields, and both ways go through the same count check, so Generate
 * can divide by the quad count without checking again. Awake runs Generate, which computes
 * vertices, texture coordinates and triangles in local vectors and then refills the one mesh that
 * others may share.
 */
#include "framework/geometry/mesh_generator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/json_values.h"

namespace Engine::Helpers {
namespace {

using Platform::Vector2;
using Platform::Vector3;

constexpr int MinimumQuads = 1;
// A million vertices: a finer grid over one sprite is a slip of the keyboard, not a mesh.
constexpr int MaximumQuads = 1000;
constexpr std::size_t RectValues = 4;
constexpr std::size_t IndicesPerQuad = 6;

// Returns null for a usable region, otherwise a string literal that needs no freeing. The tests
// are written as !(a > b) so that NaN, which fails every comparison, is rejected too.
const char* RegionProblem(const SpriteRegion& region) {
    if (!(region.textureSize.x > 0.0f && region.textureSize.y > 0.0f)) return "the texture size must be > 0";
    if (!(region.size.x >= 0.0f && region.size.y >= 0.0f)) return "the sprite's width and height must be ≥ 0";
    // Touching the edge is allowed: position 48 with size 16 just fits a texture 64 wide.
    if (!(region.position.x >= 0.0f && region.position.y >= 0.0f &&
          region.position.x + region.size.x <= region.textureSize.x &&
          region.position.y + region.size.y <= region.textureSize.y))
        return "the sprite must lie inside its texture";
    return nullptr;
}

// The field name is kept apart from the text so that LoadFields can report it against the field
// while the constructor builds a whole sentence.
struct CountProblem {
    const char* field;
    int value;
    std::string problem;
};

std::optional<CountProblem> CheckCounts(int quads, int pixels) {
    if (quads < MinimumQuads || quads > MaximumQuads)
        return CountProblem{"quads", quads,
                            "must be in " + std::to_string(MinimumQuads) + " … " + std::to_string(MaximumQuads)};
    // With fewer units than quads the integer division in Generate would give a step of 0 (3 / 4)
    // and every vertex would fall on one point.
    if (pixels < quads)
        return CountProblem{"pixels", pixels, "must be ≥ quads (" + std::to_string(quads) +
                                                  "): each quad is a whole number of units wide"};
    return std::nullopt;
}

} // namespace

void from_json(const nlohmann::json& json, SpriteRegion& region) {
    const char* expected =
        "expected {\"rect\": [x, y, width, height], \"textureSize\": [width, height]} in texture pixels";
    // The size test also rejects extra keys, so a misspelt or surplus field is reported instead of
    // ignored.
    if (!json.is_object() || json.size() != 2 || !json.contains("rect") || !json.contains("textureSize"))
        throw std::invalid_argument(expected);
    const nlohmann::json& rect = json["rect"];
    auto isNumber = [](const nlohmann::json& value) { return value.is_number(); };
    if (!rect.is_array() || rect.size() != RectValues || !std::all_of(rect.begin(), rect.end(), isNumber))
        throw std::invalid_argument(expected);
    // Read into a local first, so a failure leaves the caller's region unchanged.
    SpriteRegion read{{rect[0].get<float>(), rect[1].get<float>()},
                      {rect[2].get<float>(), rect[3].get<float>()},
                      json["textureSize"].get<Vector2>()};
    if (const char* problem = RegionProblem(read)) throw std::invalid_argument(problem);
    region = read;
}

MeshGenerator::MeshGenerator(SpriteRegion sprite, int quads, int pixels)
    : _sprite(sprite), _quads(quads), _pixels(pixels) {
    if (const char* problem = RegionProblem(sprite))
        throw std::invalid_argument(std::string("MeshGenerator: ") + problem);
    if (auto wrong = CheckCounts(quads, pixels))
        throw std::invalid_argument(std::string("MeshGenerator: ") + wrong->field + " is " +
                                    std::to_string(wrong->value) + " but " + wrong->problem);
}

// The mesh is left out of the initialisers on purpose: its default initialiser then gives the copy
// a new, empty mesh instead of sharing the pointer.
MeshGenerator::MeshGenerator(const MeshGenerator& other)
    : Cloneable(other), _sprite(other._sprite), _quads(other._quads), _pixels(other._pixels) {}

void MeshGenerator::Awake() { Generate(); }

void MeshGenerator::Generate() {
    const int n = _quads;
    const auto count = static_cast<float>(n);
    // The division drops any remainder: 10 units over 4 quads gives a step of 2 and a grid 8 units
    // wide.
    const auto step = static_cast<float>(_pixels / n); // whole units, so grid lines fall on whole coordinates
    const float half = count / 2.0f;
    // Vertices run column by column, so j + 1 is the next index and i + 1 is n + 1 further on. The
    // vertex and triangle loops must both use this order.
    auto index = [n](int i, int j) { return static_cast<std::int32_t>(i * (n + 1) + j); };

    const Vector2 uvOrigin{_sprite.position.x / _sprite.textureSize.x, _sprite.position.y / _sprite.textureSize.y};
    const Vector2 uvSize{_sprite.size.x / _sprite.textureSize.x, _sprite.size.y / _sprite.textureSize.y};
    // At the limit of 1000 quads this is 1001 × 1001 = 1,002,001, well within int.
    const auto vertexCount = static_cast<std::size_t>((n + 1) * (n + 1));
    std::vector<Vector3> vertices(vertexCount);
    std::vector<Vector2> uv(vertexCount);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const auto x = static_cast<float>(i), y = static_cast<float>(j);
            const auto k = static_cast<std::size_t>(index(i, j));
            vertices[k] = {(x - half) * step, (y - half) * step, 0.0f};
            // A sprite at x 32, 16 wide, in a texture 64 wide has origin 0.5 and size 0.25, so the
            // middle of the grid gets u = 0.625.
            uv[k] = {uvOrigin.x + uvSize.x * (x / count), uvOrigin.y + uvSize.y * (y / count)};
        }

    // Two triangles a quad. The corner quads at (0, 0) and (n - 1, n - 1) are cut along the other
    // diagonal, so (from two quads a side) each of the grid's four corners belongs to one triangle.
    std::vector<std::int32_t> triangles;
    triangles.reserve(static_cast<std::size_t>(n * n) * IndicesPerQuad);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const bool corner = (i == 0 && j == 0) || (i == n - 1 && j == n - 1);
            const std::int32_t low = index(i, j), right = index(i + 1, j), up = index(i, j + 1),
                               across = index(i + 1, j + 1);
            // Both cuts list their corners in the same turning direction, which the reversal below
            // relies on. A single quad counts as a corner and gives 0, 2, 1, 2, 3, 1, which
            // reversed is 1, 3, 2, 1, 2, 0.
            if (corner) triangles.insert(triangles.end(), {low, right, up, right, across, up});
            else triangles.insert(triangles.end(), {low, right, across, low, across, up});
        }
    // Built facing +z; reversed, every triangle winds the other way round and faces -z.
    std::reverse(triangles.begin(), triangles.end());

    // The mesh object is refilled, not replaced, so holders of the shared pointer see the new
    // grid. Normals come last because they are computed from the vertices and triangles.
    _mesh->Clear();
    _mesh->SetVertices(vertices);
    _mesh->SetUVs(uv);
    _mesh->SetTriangles(triangles);
    _mesh->RecalculateNormals();
}

void MeshGenerator::LoadFields(MeshGenerator& generator, Platform::FieldReader& fields) {
    fields.ReadOptional("sprite", generator._sprite);
    fields.ReadOptional("quads", generator._quads);
    fields.ReadOptional("pixels", generator._pixels);
    // Checked after both reads because the limits depend on each other: quads 4 without "pixels"
    // fails, as pixels is still 1.
    if (auto wrong = CheckCounts(generator._quads, generator._pixels)) fields.Fail(wrong->field, wrong->problem);
}

} // namespace Engine::Helpers
