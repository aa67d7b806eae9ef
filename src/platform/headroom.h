#pragma once
// Room made ahead, where allocating is fine (a level's load), for lists that play fills: each of
// `lists` (anything with capacity() and reserve(), std::vector or Bullet's arrays) gets room for
// twice the most elements any of them has had room for, once that is more than `room`, the room
// given last time. A list's capacity is at least the most it ever held, so a later play that
// holds up to twice as much as any before fits; a list that has not grown since is left alone.

#include <algorithm>
#include <cstddef>

namespace Platform {

template <class... Lists>
void WidenForHeadroom(std::size_t& room, Lists&... lists) {
    const std::size_t most = std::max({static_cast<std::size_t>(lists.capacity())...});
    if (most <= room) return;
    room = 2 * most;
    (lists.reserve(static_cast<decltype(lists.capacity())>(room)), ...);
}

} // namespace Platform
