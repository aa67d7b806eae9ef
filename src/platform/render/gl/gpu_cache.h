#pragma once
// GPU copies of CPU resources (meshes, textures), keyed by the source object. An entry is stale
// when its source changed version or when a new object took the address of a destroyed one;
// Sweep drops entries whose source is gone.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Platform::Gl {

template <typename Source, typename Gpu>
class GpuCache {
public:
    struct Lookup {
        Gpu& gpu;
        /// The GPU copy must be (re)filled from the source.
        bool stale;
    };

    /// The entry for the source, made empty on first use. Marks it as current with the source's
    /// version: the caller fills it when `stale` is set.
    Lookup Acquire(const std::shared_ptr<Source>& source) {
        auto [position, inserted] = _entries.try_emplace(source.get());
        Entry& entry = position->second;
        bool sameOwner = !inserted && !entry.owner.owner_before(source) && !source.owner_before(entry.owner) &&
                         !entry.owner.expired();
        bool stale = !sameOwner || entry.version != source->version();
        entry.owner = source;
        entry.version = source->version();
        return {entry.gpu, stale};
    }

    /// Releases the GPU copies of destroyed sources.
    void Sweep() {
        std::erase_if(_entries, [](const auto& pair) { return pair.second.owner.expired(); });
    }

    std::size_t size() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Source> owner;
        std::uint64_t version = 0;
        Gpu gpu;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

} // namespace Platform::Gl
