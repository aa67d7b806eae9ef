// Settings assets: the first byte picks the record, the rest is the asset's text. A record
// that reads must write back as text that reads to the same text again.

#include <cstdlib>
#include <string>
#include <tuple>

#include "fuzz_support.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_writer.h"
#include "game/gameplay/camera/camera_settings.h"
#include "game/gameplay/characters/color_settings.h"
#include "game/gameplay/characters/scale_settings.h"
#include "game/gameplay/obstacles/lava_settings.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/walls/wall_settings.h"

namespace {

using namespace Game::Configs;

// Every settings asset of the game, in the order of the corpus's selector bytes.
using Records = std::tuple<BuildLevelSettings, CameraSettings, ColorSettings, CommonSettings, DebugSettings,
                           GemRushSettings, HeroSettings, LavaSettings, ObstaclesSettings, PrefabsSettings,
                           ScaleSettings, WallSettings>;

template <class T>
void Parse(std::string_view text) {
    T record{};
    try {
        ParseSettings(text, "fuzz.json", record);
    } catch (const SettingsError&) {
        return;
    }
    const std::string written = WriteSettingsText(record);
    const std::string again = WriteSettingsText(ParseSettings<T>(written, "written.json"));
    if (written != again) std::abort();
}

template <std::size_t... I>
void ParseAs(std::size_t selector, std::string_view text, std::index_sequence<I...>) {
    ((selector == I ? Parse<std::tuple_element_t<I, Records>>(text) : void()), ...);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr std::size_t Count = std::tuple_size_v<Records>;
    ParseAs(data[0] % Count, Fuzz::Text(data + 1, size - 1), std::make_index_sequence<Count>{});
    return 0;
}
