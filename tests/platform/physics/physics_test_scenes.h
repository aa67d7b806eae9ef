#pragma once
// Small scenes shared by the physics tests: road meshes, a trigger-event recorder and a pose hash.

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/physics_world.h"

namespace PhysicsTestScenes {

using namespace Platform;

inline constexpr float FixedStep = 1.0f / 60.0f;

/// A rectangular road piece from (xMin, z0) to (xMax, z1), at height y0 at z0 rising to y1 at z1.
struct RoadPiece {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;

    RoadPiece(float xMin, float xMax, float z0, float z1, float y0, float y1)
        : vertices{{xMin, y0, z0}, {xMax, y0, z0}, {xMax, y1, z1}, {xMin, y1, z1}}, indices{0, 2, 1, 0, 3, 2} {}

    MeshShape Shape() const { return MeshShape{vertices, indices}; }
};

inline BodyId AddRoad(PhysicsWorld& world, const RoadPiece& piece, int layer = 0) {
    BodyDesc desc;
    desc.shape = piece.Shape();
    desc.layer = layer;
    return world.CreateBody(desc);
}

inline BodyId AddBox(PhysicsWorld& world, BodyType type, Vector3 size, Vector3 position, int layer = 0) {
    BodyDesc desc;
    desc.shape = BoxShape{size};
    desc.type = type;
    desc.pose.position = position;
    desc.layer = layer;
    return world.CreateBody(desc);
}

/// Records trigger events as "enter T B" / "exit T B" lines.
class RecordingListener : public TriggerListener {
public:
    void OnTriggerEnter(const TriggerEvent& event) override { Record("enter", event); }
    void OnTriggerExit(const TriggerEvent& event) override { Record("exit", event); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
    std::vector<TriggerEvent> events;

private:
    void Record(const char* kind, const TriggerEvent& event) {
        lines.push_back(std::string(kind) + " " + std::to_string(event.trigger.value) + " " + std::to_string(event.body.value));
        events.push_back(event);
    }
};

/// FNV-1a over the bit patterns of every pose, so equal hashes mean bit-identical poses.
class PoseHash {
public:
    void Add(float value) {
        auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            _hash ^= (bits >> shift) & 0xFFu;
            _hash *= 1099511628211ull;
        }
    }
    void Add(const PhysicsPose& pose) {
        for (float v : {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x, pose.rotation.y,
                        pose.rotation.z, pose.rotation.w})
            Add(v);
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

} // namespace PhysicsTestScenes
