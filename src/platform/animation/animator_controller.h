#pragma once
// An animator controller: the designer-authored state machine of a figure (parameters,
// states playing clips, transitions, events). Immutable once loaded; many Animators share it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_events.h"

namespace Platform {

class JsonCursor;
class Rig;

enum class AnimatorParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    int id = 0;  // StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
};

enum class AnimatorConditionKind { Trigger, BoolEquals, FloatGreater, FloatLess };

struct AnimatorCondition {
    AnimatorConditionKind kind = AnimatorConditionKind::Trigger;
    int parameter = 0;  // index into the controller's parameters
    bool boolValue = true;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = 0;  // state index
    /// All must hold. Triggers among them are consumed when the transition is taken.
    std::vector<AnimatorCondition> conditions;
    /// Normalised time of the source state from which the transition may be taken.
    std::optional<float> exitTime;
    /// Seconds of the cross-fade.
    float duration = 0.0f;
    /// Normalised time at which the destination starts.
    float offset = 0.0f;
    /// Any-state transitions only: may restart the state that is already playing.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::string tag;
    int tagHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    /// Seconds of one play at speed 1 (the clip is stretched to it).
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    AnimationEventTrack events;
};

class AnimatorController {
public:
    using ClipLibraryLookup = std::function<std::shared_ptr<const ClipLibrary>(std::string_view name)>;

    /// Reads the controller grammar documented in docs/architecture.md ("Animation");
    /// `clips` resolves the clip library the file names. Problems are AnimationDataErrors
    /// naming the file and the field.
    static std::shared_ptr<const AnimatorController> FromJson(const JsonCursor& json, std::string name,
                                                              const ClipLibraryLookup& clips);

    const std::string& Name() const { return _name; }
    const Rig& GetRig() const;
    const std::shared_ptr<const ClipLibrary>& Clips() const { return _clips; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyState; }
    int DefaultState() const { return _defaultState; }

    std::optional<int> FindState(int nameHash) const;
    std::optional<int> FindParameter(int id) const;
    /// The name of the state or parameter with that id, or "#<id>" when there is none.
    std::string NameOf(int id) const;

private:
    std::string _name;
    std::shared_ptr<const ClipLibrary> _clips;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    int _defaultState = 0;
};

} // namespace Platform
