// Animation data: the first byte picks a rig, a clip library, a motion library or an animator
// controller; the rest is its file, read beside the shipped animation data it may refer to.

#include <optional>

#include "fuzz_support.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_data_error.h"
#include "platform/animation/json_cursor.h"

namespace {

const Platform::AnimationAssets& Shipped() {
    static const Platform::AnimationAssets assets =
        Platform::AnimationAssets::LoadFolder(Fuzz::AssetsFolder() / "animations");
    return assets;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    (void)Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Platform::AnimationAssets assets = Shipped();
    try {
        const nlohmann::json json = Platform::JsonCursor::Parse(Fuzz::Text(data + 1, size - 1), "fuzz.json");
        switch (data[0] % 4) {
        case 0: assets.AddRig("FuzzRig", json, "rigs/FuzzRig.json"); break;
        case 1: assets.AddClips("FuzzClips", json, "clips/FuzzClips.json"); break;
        case 2: assets.AddMotions("FuzzMotions", json, "motions/FuzzMotions.json"); break;
        default: assets.AddController("FuzzController", json, "FuzzController.json"); break;
        }
    } catch (const Platform::AnimationDataError&) {
    }
    return 0;
}
