#pragma once
// The static render batch of a level's standing mobs, on the "StaticMobs" object: the
// low-detail models of the mobs given to Build are merged, where they stand, into one mesh
// drawn by this object's renderer, each mob's paint carried in its vertex colours. While a mob is
// in the batch its own low-detail model object is inactive; the batch draws the mob's part only
// while the mob shows its low-detail model, and repaints it when the mob's colour changes.
//
// The merged geometry cannot follow a mob, so a mob that moves away from where it was batched
// leaves the batch for good (its own model draws again), and mobs that are meant to move
// (turntables, the rage pull) should not be given to it at all.
//
// A Build of the same models at the same places as the last merge keeps the merged mesh: it
// rewrites the colours and the triangles only where they differ, so a rebuild of an unchanged
// crowd leaves the mesh and its version alone (nothing to upload). A Build of another crowd
// merges a new mesh.
//
// The low-detail model of a mob is the mesh renderer under its StaticModel whose mesh has the
// fewest vertices. Mobs whose model uses another material than the first batched one, or whose
// mesh has another sub-mesh count, are left out. Main thread only; Refresh allocates nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/foundation/constants/color_type.h"
#include "game/gameplay/characters/mob_view.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class StaticMobsBatch final : public Platform::Cloneable<StaticMobsBatch> {
public:
    /// The name of the batch's object.
    static constexpr std::string_view ObjectName = "StaticMobs";

    StaticMobsBatch() = default;
    /// A copy batches nothing.
    StaticMobsBatch(const StaticMobsBatch& other) : Cloneable(other) {}

    /// Merges the low-detail models of `mobs` into this object's mesh (a MeshFilter and a
    /// MeshRenderer are added when absent, the renderer is switched on) and hides their own. A
    /// batch built before lets its mobs go first. The object must sit at the scene's origin,
    /// unturned, at scale 1.
    void Build(std::span<MobView* const> mobs);
    /// Follows the batched mobs: drops those that moved, draws the parts of those showing their
    /// low-detail model, repaints recoloured ones.
    void Refresh();
    /// Lets every mob go: their own models draw again and the batch's renderer is switched off.
    /// The merged geometry stays for a Build of the same mobs.
    void Release();

    /// Whether `mob` is drawn through the batch (it may be hidden in it for now).
    bool Contains(const MobView& mob) const;
    /// Mobs in the batch.
    std::size_t Count() const;
    /// The merged mesh, or null before the first Build. It is replaced only by a Build that has
    /// to merge again.
    const std::shared_ptr<Platform::Mesh>& Mesh() const { return _mesh; }

protected:
    void OnDestroy() override { LetMobsGo(); }

private:
    struct Entry {
        Platform::ObjectRef<MobView> mob;
        Platform::ObjectRef<Platform::GameObject> model;
        std::shared_ptr<const Platform::Mesh> source;
        Platform::Vector3 position;
        std::int32_t firstVertex = 0;
        Constants::ColorType color = Constants::ColorType::First;
        bool isMirrored = false;
        bool isBatched = false;
        bool isDrawn = false;
    };
    /// One merged model: its mesh (held, so that its address cannot come back as another mesh),
    /// the version merged, and where it was placed.
    struct Placement {
        std::shared_ptr<const Platform::Mesh> mesh;
        std::uint64_t version = 0;
        Platform::Matrix4x4 transform;
        bool operator==(const Placement&) const = default;
    };

    Platform::MeshRenderer* LowDetailRenderer(const MobView& mob);
    static Platform::Color PaintOf(Platform::MeshRenderer& renderer);
    static bool IsDrawn(const MobView& mob);
    /// Whether the mesh holds the models of `_placing` already; `_merged` describes them after.
    bool IsMergedAlready();
    void Merge();
    void Paint(const Entry& entry, Platform::Color color);
    void Leave(Entry& entry);
    void LetMobsGo();
    void RebuildTriangles();

    std::vector<Entry> _entries;
    std::shared_ptr<Platform::Mesh> _mesh;
    std::vector<Placement> _merged;
    // Scratch of Build and Refresh, kept for their capacity.
    std::vector<Placement> _placing;
    std::vector<Platform::CombineInstance> _sources;
    std::vector<Platform::MeshRenderer*> _renderers;
    std::vector<Platform::MeshRenderer*> _found;
    std::vector<Platform::Color> _colors;
    std::vector<std::int32_t> _triangles;
};

} // namespace Game::Views::Gameplay
