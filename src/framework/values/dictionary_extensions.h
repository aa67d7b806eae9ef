#pragma once
// Operations on dictionaries (std::map, std::unordered_map and alike).

#include <utility>

namespace Tavix::Extensions::DictionaryExtensions {

/// Adds (key, value) only when `key` is absent; a present entry keeps its value, silently.
template <typename Map, typename Key, typename Value>
void SafeAdd(Map& dictionary, Key&& key, Value&& value) {
    dictionary.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
}

} // namespace Tavix::Extensions::DictionaryExtensions
