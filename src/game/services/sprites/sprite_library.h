#pragma once
// The game's pictures for the UI, by logical path: "Hats/Sprites/Cap" is
// assets/hats/sprites/Cap.png, "Emojis/Happy1" assets/emojis/Happy1.png (the folders the
// gameplay context maps on its Resources). Each is read once and shared; a missing or
// unreadable picture is warned about once and gives no sprite, and the image stays empty.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/resources/resources.h"
#include "platform/ui/sprite.h"

namespace Game::Services {

class SpriteLibrary {
public:
    /// Registers the picture loader on `resources` when it has none yet.
    explicit SpriteLibrary(Platform::Resources& resources);

    std::optional<Platform::Ui::Sprite> Find(std::string_view logicalPath);

    /// Adds the PNG loader to `resources` (once).
    static void RegisterPictureLoader(Platform::Resources& resources);

private:
    Platform::Resources& _resources;
    std::set<std::string, std::less<>> _warned;
};

} // namespace Game::Services
