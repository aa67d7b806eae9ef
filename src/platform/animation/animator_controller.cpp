/*
 * Builds an immutable controller from designer JSON and answers lookups by id. FromJson reads the
 * clip library, then parameters, then states, and only then transitions, because these refer to
 * states and parameters by name and are stored with plain indices. The NameTable shared by the
 * whole read keeps ids unambiguous, and ControllerReader turns names into indices. Mistakes in the
 * data are reported through the cursor at the field concerned, so that the Animator can later
 * index without checks.
 */
#include "platform/animation/animator_controller.h"

#include <map>

#include "platform/animation/json_cursor.h"
#include "platform/animation/string_to_hash.h"

namespace Platform {
namespace {

// In seconds, for transitions that give no duration; an explicit 0 is kept and means an immediate
// cut.
constexpr float DefaultTransitionDuration = 0.1f;

AnimatorParameterType ReadParameterType(const JsonCursor& json) {
    return json.Choice<AnimatorParameterType>({{"trigger", AnimatorParameterType::Trigger},
                                               {"bool", AnimatorParameterType::Bool},
                                               {"float", AnimatorParameterType::Float}});
}

// Names of the controller by id, to reject two different names with one id.
class NameTable {
public:
    // The same name may be added again, since equal text means an equal id: a state and a
    // parameter may both be called "Jump", and many states may share a tag. Only different texts
    // with one id are refused.
    void Add(const std::string& name, const JsonCursor& where) {
        int id = StringToHash(name);
        auto [it, inserted] = _names.emplace(id, name);
        if (!inserted && it->second != name)
            where.Fail("'" + name + "' has the same id as '" + it->second + "'; rename one of them");
    }

private:
    std::map<int, std::string> _names;
};

// The "name" of a parameter or state: present, not empty, not taken by an earlier one of `kind`.
template <typename Named>
std::string ReadUniqueName(const JsonCursor& owner, const std::vector<Named>& earlier, std::string_view kind,
                           NameTable& names) {
    JsonCursor nameJson = owner["name"];
    std::string name = nameJson.NonEmptyString();
    for (const Named& other : earlier)
        if (other.name == name) nameJson.Fail("duplicate " + std::string(kind) + " '" + name + "'");
    names.Add(name, nameJson);
    return name;
}

// Holds references to the controller's lists and hands out positions in them, so it is created
// only once both lists are complete, and neither may be reordered afterwards.
class ControllerReader {
public:
    ControllerReader(std::vector<AnimatorParameter>& parameters, std::vector<AnimatorState>& states)
        : _parameters(parameters), _states(states) {}

    int StateIndex(const JsonCursor& json) const {
        std::string name = json.String();
        for (std::size_t i = 0; i < _states.size(); ++i)
            if (_states[i].name == name) return static_cast<int>(i);
        json.Fail("unknown state '" + name + "'");
    }

    // A name that exists with another type gets its own message, which tells a designer that the
    // reference is wrong rather than the spelling. The index is also the parameter's slot in the
    // Animator's values.
    int ParameterIndex(const JsonCursor& json, AnimatorParameterType type, std::string_view typeName) const {
        std::string name = json.String();
        for (std::size_t i = 0; i < _parameters.size(); ++i) {
            if (_parameters[i].name != name) continue;
            if (_parameters[i].type != type) json.Fail("parameter '" + name + "' is not a " + std::string(typeName));
            return static_cast<int>(i);
        }
        json.Fail("unknown parameter '" + name + "'");
    }

    // The key present picks the form, and ExpectOnly then lists the keys which that form allows,
    // so one object states one condition. A transition that needs several lists them separately.
    AnimatorCondition Condition(const JsonCursor& json) const {
        AnimatorCondition condition;
        if (json.Has("trigger")) {
            json.ExpectOnly({"trigger"});
            condition.parameter = ParameterIndex(json["trigger"], AnimatorParameterType::Trigger, "trigger");
        } else if (json.Has("bool")) {
            json.ExpectOnly({"bool", "equals"});
            condition.kind = AnimatorConditionKind::BoolEquals;
            condition.parameter = ParameterIndex(json["bool"], AnimatorParameterType::Bool, "bool");
            condition.boolValue = json["equals"].Bool();
        } else if (json.Has("float")) {
            json.ExpectOnly({"float", "greater", "less"});
            condition.parameter = ParameterIndex(json["float"], AnimatorParameterType::Float, "float");
            bool greater = json.Has("greater");
            // The two flags are equal when both keys or neither are given. A range, such as above
            // 1 and below 3, therefore takes two conditions.
            if (greater == json.Has("less")) json.Fail("a float condition needs exactly one of \"greater\" and \"less\"");
            condition.kind = greater ? AnimatorConditionKind::FloatGreater : AnimatorConditionKind::FloatLess;
            condition.threshold = json[greater ? "greater" : "less"].Float();
        } else {
            json.Fail("a condition needs \"trigger\", \"bool\" or \"float\"");
        }
        return condition;
    }

    AnimatorTransition Transition(const JsonCursor& json, bool anyState) const {
        // Only any-state transitions take canTransitionToSelf, as the Animator tests it for those
        // alone; a state's own transition may lead back to itself without it.
        if (anyState) json.ExpectOnly({"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
        else json.ExpectOnly({"to", "conditions", "exitTime", "duration", "offset"});
        AnimatorTransition transition;
        transition.destination = StateIndex(json["to"]);
        if (auto conditions = json.Optional("conditions"))
            for (std::size_t i = 0; i < conditions->Size(); ++i) transition.conditions.push_back(Condition(conditions->At(i)));
        // Counted in plays, with no upper limit: 2.5 means halfway through the third play.
        if (auto exitTime = json.Optional("exitTime")) transition.exitTime = exitTime->FloatAtLeast(0);
        // With neither, the Animator would find nothing to wait for and leave the state in the
        // first update that considers the transition.
        if (transition.conditions.empty() && !transition.exitTime)
            json.Fail("a transition needs \"conditions\" or an \"exitTime\"");
        transition.duration = DefaultTransitionDuration;
        if (auto duration = json.Optional("duration")) transition.duration = duration->FloatAtLeast(0);
        // The position in the destination, as a fraction of one play, at which it starts.
        if (auto offset = json.Optional("offset")) transition.offset = offset->FloatIn(0, 1);
        if (auto self = json.Optional("canTransitionToSelf")) transition.canTransitionToSelf = self->Bool();
        return transition;
    }

private:
    std::vector<AnimatorParameter>& _parameters;
    std::vector<AnimatorState>& _states;
};

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const JsonCursor& json, std::string name,
                                                                       const ClipLibraryLookup& clips) {
    json.ExpectOnly({"clips", "parameters", "defaultState", "states", "anyState"});
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = std::move(name);
    JsonCursor clipsJson = json["clips"];
    controller->_clips = clips(clipsJson.NonEmptyString());
    if (!controller->_clips) clipsJson.Fail("unknown clip library '" + clipsJson.String() + "'");
    // One table serves parameters, states and tags, so that an id in a log message or a call
    // stands for a single name.
    NameTable names;

    if (auto parametersJson = json.Optional("parameters")) {
        for (std::size_t i = 0; i < parametersJson->Size(); ++i) {
            JsonCursor parameterJson = parametersJson->At(i);
            parameterJson.ExpectOnly({"name", "type", "default"});
            AnimatorParameter parameter;
            parameter.name = ReadUniqueName(parameterJson, controller->_parameters, "parameter", names);
            parameter.id = StringToHash(parameter.name);
            parameter.type = ReadParameterType(parameterJson["type"]);
            if (auto defaultJson = parameterJson.Optional("default")) {
                if (parameter.type == AnimatorParameterType::Trigger) defaultJson->Fail("a trigger has no default");
                if (parameter.type == AnimatorParameterType::Bool) parameter.defaultBool = defaultJson->Bool();
                else parameter.defaultFloat = defaultJson->Float();
            }
            // The order of this list is the order of the Animator's value slots.
            controller->_parameters.push_back(std::move(parameter));
        }
    }

    // States first, so that transitions may name states declared after them.
    JsonCursor statesJson = json["states"];
    // The Animator always has a current state, and a missing defaultState means index 0, so an
    // empty list cannot be accepted.
    if (statesJson.Size() == 0) statesJson.Fail("must hold at least one state");
    for (std::size_t i = 0; i < statesJson.Size(); ++i) {
        JsonCursor stateJson = statesJson.At(i);
        stateJson.ExpectOnly({"name", "clip", "length", "loop", "speed", "tag", "events", "transitions"});
        AnimatorState state;
        state.name = ReadUniqueName(stateJson, controller->_states, "state", names);
        state.nameHash = StringToHash(state.name);
        JsonCursor clipJson = stateJson["clip"];
        state.clip = controller->_clips->Find(clipJson.NonEmptyString());
        if (!state.clip)
            clipJson.Fail("no clip '" + clipJson.String() + "' in clip library '" + controller->_clips->Name() + "'");
        // Length and loop come from the clip unless the state overrides them. An override changes
        // the playing time, not the part of the clip shown: a 2 s clip in a state of length 1
        // plays twice as fast.
        state.length = state.clip->length;
        if (auto length = stateJson.Optional("length")) state.length = length->FloatAbove(0);
        state.loop = state.clip->loop;
        if (auto loop = stateJson.Optional("loop")) state.loop = loop->Bool();
        if (auto speed = stateJson.Optional("speed")) state.speed = speed->FloatAbove(0);
        if (auto tag = stateJson.Optional("tag")) {
            state.tag = tag->String();
            // Tags skip ReadUniqueName because states may share one, but their ids still must not
            // collide with another name's.
            names.Add(state.tag, *tag);
        }
        state.tagHash = StringToHash(state.tag);
        if (auto eventsJson = stateJson.Optional("events")) {
            std::vector<AnimationEvent> events;
            for (std::size_t e = 0; e < eventsJson->Size(); ++e) {
                JsonCursor eventJson = eventsJson->At(e);
                eventJson.ExpectOnly({"time", "handler"});
                events.push_back({eventJson["time"].FloatIn(0, 1), eventJson["handler"].NonEmptyString()});
            }
            // The events may be authored in any order; the track sorts them.
            state.events = AnimationEventTrack(std::move(events));
        }
        controller->_states.push_back(std::move(state));
    }

    ControllerReader reader(controller->_parameters, controller->_states);
    // The second pass relies on _states[i] having been read from entry i, which holds because the
    // first pass appends exactly one state per entry.
    for (std::size_t i = 0; i < statesJson.Size(); ++i) {
        if (auto transitionsJson = statesJson.At(i).Optional("transitions"))
            for (std::size_t t = 0; t < transitionsJson->Size(); ++t)
                controller->_states[i].transitions.push_back(reader.Transition(transitionsJson->At(t), false));
    }
    // The authored order is a priority: the Animator takes the first transition that holds.
    if (auto anyJson = json.Optional("anyState"))
        for (std::size_t t = 0; t < anyJson->Size(); ++t) {
            AnimatorTransition transition = reader.Transition(anyJson->At(t), true);
            // Transition accepts an exit time alone, which suits a state's own way out; from any
            // state it would pull the figure out of whatever happens to play.
            if (transition.conditions.empty()) anyJson->At(t).Fail("an any-state transition needs \"conditions\"");
            controller->_anyState.push_back(std::move(transition));
        }
    controller->_defaultState = json.Has("defaultState") ? reader.StateIndex(json["defaultState"]) : 0;
    return controller;
}

const Rig& AnimatorController::GetRig() const { return _clips->GetRig(); }

// Searches in order and returns the index that the Animator keeps as its state number; ids are
// unique among states, so there is at most one match.
std::optional<int> AnimatorController::FindState(int nameHash) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].nameHash == nameHash) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> AnimatorController::FindParameter(int id) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].id == id) return static_cast<int>(i);
    return std::nullopt;
}

// Meant for messages, so it always gives some text: an id that is neither state nor parameter, 42
// for instance, becomes "#42". Searching states first is harmless, as a parameter with the same id
// has the same name.
std::string AnimatorController::NameOf(int id) const {
    if (auto state = FindState(id)) return _states[static_cast<std::size_t>(*state)].name;
    if (auto parameter = FindParameter(id)) return _parameters[static_cast<std::size_t>(*parameter)].name;
    std::string unnamed(1, '#');
    return unnamed.append(std::to_string(id));
}

} // namespace Platform
