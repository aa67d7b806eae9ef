#pragma once
// A square grid mesh over a sprite: quads × quads cells in the object's x–y plane, centred on the
// object and facing -z (towards a camera looking along +z), with texture coordinates that map the
// sprite's part of its texture over the whole grid.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/vector2.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Engine::Helpers {

/// Where a sprite lies in its texture, in texture pixels from the texture's bottom left (the
/// renderer's texture coordinates grow the same way). The default is the whole texture.
struct SpriteRegion {
    Platform::Vector2 position{0.0f, 0.0f};
    Platform::Vector2 size{1.0f, 1.0f};
    Platform::Vector2 textureSize{1.0f, 1.0f};
};

/// Reads {"rect": [x, y, width, height], "textureSize": [width, height]}; throws
/// std::invalid_argument unless the texture has a size and the rectangle lies inside it.
void from_json(const nlohmann::json& json, SpriteRegion& region);

class MeshGenerator : public Platform::Cloneable<MeshGenerator> {
public:
    /// One quad a side, one world unit wide, over a whole texture.
    MeshGenerator() = default;
    /// `quads` cells a side over `pixels` world units. Throws std::invalid_argument for quads
    /// outside 1 … 1000, fewer units than quads (a cell is a whole number of units) or a bad region.
    MeshGenerator(SpriteRegion sprite, int quads, int pixels);
    /// Settings only: the copy builds its own mesh, so regenerating it leaves the original's alone.
    MeshGenerator(const MeshGenerator& other);
    MeshGenerator& operator=(const MeshGenerator&) = delete;

    const SpriteRegion& Sprite() const { return _sprite; }
    int Quads() const { return _quads; }
    int Pixels() const { return _pixels; }

    /// Rebuilds the mesh in place: (quads + 1)² vertices, two triangles per quad, normals and
    /// bounds. Its version changes, so the renderer uploads it again.
    void Generate();
    /// The mesh this component fills; a mesh renderer on the object shares it. Empty until the
    /// first Generate (Awake calls it).
    const std::shared_ptr<Platform::Mesh>& mesh() const { return _mesh; }

    /// Template fields, all optional: "sprite" (see SpriteRegion), "quads" (1 … 1000) and
    /// "pixels" (≥ quads).
    static void LoadFields(MeshGenerator& generator, Platform::FieldReader& fields);

protected:
    /// Generates the mesh, so every live copy of a template has one.
    void Awake() override;

private:
    SpriteRegion _sprite;
    int _quads = 1;
    int _pixels = 1;
    std::shared_ptr<Platform::Mesh> _mesh = std::make_shared<Platform::Mesh>("MeshGenerator grid");
};

} // namespace Engine::Helpers
