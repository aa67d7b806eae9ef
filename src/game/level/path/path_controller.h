#pragma once
// Draws the level's track as one mesh: when the level has been built it merges the meshes of
// all path pieces, in construction order, into the mesh "Path" shown by the PathView, and hides
// the pieces' own renderers (the pieces stay for their collision surfaces and positions).
//
// Merged sub-meshes: 0 the common surface of every piece (its sub-mesh 0); 1 the second
// material of pieces without lava (their sub-mesh 1) and every piece's third sub-mesh; 2 the
// second material of pieces with lava.

#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/controller.h"
#include "game/level/path/path_segment_view.h"
#include "game/level/path/path_view.h"
#include "platform/math/vector3.h"

namespace Game::Controllers::Gameplay {

class PathController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(PathController, Tavix::Essence::Controller<>)

public:
    /// Vectors gathered behind each other into an array whose capacity is fixed at creation.
    class VectorArray {
    public:
        explicit VectorArray(std::int32_t capacity);
        /// Copies `values` behind the used part. Throws std::length_error when they do not fit.
        void AddRange(std::span<const Platform::Vector3> values);
        /// Copies `values` behind the used part, each moved by `offset`. Throws as AddRange.
        void AddRange(std::span<const Platform::Vector3> values, Platform::Vector3 offset);
        /// The used part; the array shrinks to it.
        std::vector<Platform::Vector3> GetArray();
        /// Number of used entries.
        std::int32_t Length() const { return _length; }

    private:
        std::int32_t Reserve(std::size_t count);

        std::vector<Platform::Vector3> _array;
        std::int32_t _length = 0;
    };

    /// Triangle indices gathered behind each other, capacity fixed at creation.
    class TrianglesArray {
    public:
        explicit TrianglesArray(std::int32_t capacity);
        /// Appends every value plus startIndex. Throws std::length_error when they do not fit.
        void AddRange(std::span<const std::int32_t> values, std::int32_t startIndex);
        /// The used part; the array shrinks to it.
        std::vector<std::int32_t> GetArray();
        /// Number of used entries.
        std::int32_t Length() const { return _length; }

    private:
        std::vector<std::int32_t> _array;
        std::int32_t _length = 0;
    };

    PathController(Views::Gameplay::PathView& view, std::vector<Views::Gameplay::PathSegmentView*>& segments);

    /// Merges the pieces into the path mesh and hides them. A set of pieces that does not fit
    /// the merge arrays is not merged: an error names the counts, the pieces stay shown one by
    /// one and the path view shows nothing.
    void MergePath();

private:
    void OnLevelLoaded() { MergePath(); }

    Views::Gameplay::PathView& _view;
    std::vector<Views::Gameplay::PathSegmentView*>& _segments;

    /// What the shown merged mesh was made of, piece by piece: a level rebuilt from the same
    /// pieces at the same places keeps it instead of merging again.
    struct MergedPiece {
        const Platform::Mesh* mesh = nullptr;
        float z = 0.0f;
        bool hasLava = false;
        bool operator==(const MergedPiece&) const = default;
    };
    bool IsMergedAlready();
    std::vector<MergedPiece> _merged;
    std::vector<MergedPiece> _current;
};

} // namespace Game::Controllers::Gameplay
