#pragma once
// The animation designer data of the game, loaded once at start-up from assets/animations:
//   rigs/<Rig>.json         joint hierarchies
//   clips/<Library>.json    keyframed clips of one rig
//   motions/<Library>.json  recorded motions (clips with root trajectories) of one rig
//   <Controller>.json       animator controllers (state machines) over a clip library
// Everything is validated on load; the first problem stops loading with an AnimationDataError
// naming the file and the field.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/rig.h"

namespace Platform {

class AnimationAssets {
public:
    /// Loads the folder's rigs, then clip and motion libraries, then controllers, each kind in
    /// file-name order. A missing folder is an error.
    static AnimationAssets LoadFolder(const std::filesystem::path& folder);

    /// Adds one asset from parsed JSON; `file` names it in messages. References (a library's
    /// rig, a controller's clip library) must already be present.
    void AddRig(std::string name, const nlohmann::json& json, std::string file);
    void AddClips(std::string name, const nlohmann::json& json, std::string file);
    void AddMotions(std::string name, const nlohmann::json& json, std::string file);
    void AddController(std::string name, const nlohmann::json& json, std::string file);

    /// The asset of that name, or null.
    std::shared_ptr<const Rig> FindRig(std::string_view name) const;
    std::shared_ptr<const ClipLibrary> FindClips(std::string_view name) const;
    std::shared_ptr<const ClipLibrary> FindMotions(std::string_view name) const;
    std::shared_ptr<const AnimatorController> FindController(std::string_view name) const;

    const std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Controllers() const {
        return _controllers;
    }

private:
    std::shared_ptr<const ClipLibrary> ReadLibrary(std::string name, const nlohmann::json& json, std::string file) const;

    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> _rigs;
    std::map<std::string, std::shared_ptr<const ClipLibrary>, std::less<>> _clips;
    std::map<std::string, std::shared_ptr<const ClipLibrary>, std::less<>> _motions;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
};

} // namespace Platform
