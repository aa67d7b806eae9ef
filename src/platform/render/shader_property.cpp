/*
 * Maps property names to integer ids and back through one table shared by the whole process. An id
 * is the name's position in the list: the constructor adds the fixed names first, so they match
 * the header's constants, and ToId() gives an unseen name the next position. Names are never
 * removed, which keeps ids valid.
 */
#include "platform/render/shader_property.h"

#include <array>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform::ShaderProperty {
namespace {

// In the order of the fixed ids.
constexpr std::array<std::string_view, FixedCount> FixedNames = {
    "_Color",      "_MainTex",    "_Clamp",  "_RimColor", "_RimIntensity", "_RimPower",     "_Visibility",
    "_FogColor",   "_FogStart",   "_FogEnd", "_RippleColor", "_RippleScale", "_Hue",        "_Offset",
    "_Scale",      "_Fill",       "_EmptyColor", "_HorizonColor", "_Tiling", "_Softness", "_Speed",
};

// Together with std::equal_to<>, is_transparent lets find() take a string_view, so looking up a
// known name builds no std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The process's one table of property names; interning may come from any thread.
class PropertyTable {
public:
    PropertyTable() {
        for (std::string_view name : FixedNames) Add(name);
    }

    PropertyId ToId(std::string_view name) {
        std::lock_guard lock(_mutex);
        if (auto found = _ids.find(name); found != _ids.end()) return found->second;
        return Add(name);
    }

    // Returns a copy because a reference could dangle once the lock is released and another
    // thread's Add() grows the vector.
    std::string NameOf(PropertyId id) {
        std::lock_guard lock(_mutex);
        if (id.value < 0 || static_cast<std::size_t>(id.value) >= _names.size()) return {};
        return _names[static_cast<std::size_t>(id.value)];
    }

private:
    // ToId() calls this with the mutex held. The id is the size before the push, so the first name
    // after the 21 fixed ones gets 21.
    PropertyId Add(std::string_view name) {
        PropertyId id{static_cast<std::int32_t>(_names.size())};
        _names.emplace_back(name);
        _ids.emplace(std::string(name), id);
        return id;
    }

    std::mutex _mutex;
    std::vector<std::string> _names;
    std::unordered_map<std::string, PropertyId, StringHash, std::equal_to<>> _ids;
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

} // namespace

PropertyId ToId(std::string_view name) { return Table().ToId(name); }

std::string NameOf(PropertyId id) { return Table().NameOf(id); }

} // namespace Platform::ShaderProperty
