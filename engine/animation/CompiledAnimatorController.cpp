/*
 * Flattens a controller description into shared arrays in which layers, states, machines and
 * transitions refer to each other by index and own contiguous ranges. Parameters are compiled
 * first, since states and conditions look them up. Each layer then adds its states, machine
 * behaviours and transitions, in that order, because a range is only right if nothing else is
 * appended while it is being filled. Names are matched by hash. Faulty entries are reported
 * through Warn and then replaced or left out, so compiling goes on.
 */
#include "engine/animation/CompiledAnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimatorHash.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// The two types that If and IfNot can test; the others are compared with a threshold.
bool IsTriggerLike(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}
}  // namespace

CompiledAnimatorController::CompiledAnimatorController(const AnimatorController& source) : name_(source.name) {
    CompileParameters(source);
    for (const auto& layer : source.layers) CompileLayer(layer);
}

void CompiledAnimatorController::Warn(const std::string& message) const {
    Log::Warning(fmt::format("AnimatorController \"{}\": {}", name_, message));
}

void CompiledAnimatorController::CompileParameters(const AnimatorController& source) {
    parameters.reserve(source.parameters.size());
    // The table is a power of two, at least 8 and at least twice the number of parameters, so half
    // of it or more stays empty: 5 parameters need 10 places and get 16.
    std::size_t places = 8;
    while (places < source.parameters.size() * 2) places *= 2;
    // 0 marks an empty place. The table must have its size before the first look-up in the loop
    // below.
    parameterTable_.assign(places, 0);
    for (const auto& p : source.parameters) {
        const int hash = AnimatorHash(p.name);
        if (FindParameter(hash) >= 0) {
            Warn(fmt::format("the parameter \"{}\" is declared twice; the first is kept.", p.name));
            // Skipping makes later indexes smaller than the positions in the source list, so other
            // code must go by the compiled index.
            continue;
        }
        AddParameter({hash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

// The table does not grow here, so it has to be large enough beforehand.
void CompiledAnimatorController::AddParameter(const CompiledParameter& parameter) {
    parameters.push_back(parameter);
    // Taken after the push, so the entry is the index plus one: the first parameter is stored as
    // 1, which keeps 0 free for empty places.
    parameterTable_[ParameterSlot(parameter.nameHash)] = static_cast<int>(parameters.size());
}

// Compiles one layer. States come before transitions, so a transition can lead to a state declared
// after its own.
void CompiledAnimatorController::CompileLayer(const AnimatorControllerLayer& layer) {
    const int layerIndex = static_cast<int>(layers.size());
    if (FindLayer(AnimatorHash(layer.name)) >= 0)
        Warn(fmt::format("two layers are named \"{}\"; look-ups by name find the first.", layer.name));
    CompiledLayer compiled;
    compiled.name = layer.name;
    compiled.nameHash = AnimatorHash(layer.name);
    // The base layer gets full weight whatever its source says.
    compiled.defaultWeight = layerIndex == 0 ? 1.0f : std::clamp(layer.defaultWeight, 0.0f, 1.0f);
    compiled.ikPass = layer.ikPass;
    anyIKPass = anyIKPass || layer.ikPass;
    compiled.rootMachine = static_cast<int>(machines.size());
    compiled.states.first = static_cast<int>(states.size());
    // Added before its states, because CompileState looks up and counts them through
    // layers.back().
    layers.push_back(compiled);
    // The root machine goes by the layer's name and points to itself as its layer machine.
    machines.push_back({compiled.nameHash, true, compiled.rootMachine, {}});

    const int firstMachine = compiled.rootMachine;
    for (const auto& state : layer.states) CompileState(layer, state, firstMachine);
    CompiledLayer& added = layers.back();
    // Has to follow the states: they append their own behaviours to the same array and may still
    // add machines.
    CompileMachineBehaviours(layer, firstMachine);

    // A layer without states keeps the initial defaultState.
    if (added.states.count > 0) {
        added.defaultState = added.states.first;
        if (!layer.defaultState.empty()) {
            const int found = FindState(layerIndex, AnimatorHash(layer.defaultState));
            if (found >= 0)
                added.defaultState = found;
            else
                Warn(fmt::format("layer \"{}\" has no state \"{}\" to start in; it starts in its first state.",
                                 layer.name, layer.defaultState));
        }
    }
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        // CompileState adds every source state, duplicates included, so source position i is
        // always compiled index first + i.
        const int index = added.states.first + static_cast<int>(i);
        const int first = static_cast<int>(transitions.size());
        CompileTransitions(layer, layer.states[i].transitions, layer.states[i].name);
        // The count comes from the array's growth, so transitions that were left out are not in
        // it.
        states[static_cast<std::size_t>(index)].transitions = {first, static_cast<int>(transitions.size()) - first};
    }
    const int firstAny = static_cast<int>(transitions.size());
    CompileTransitions(layer, layer.anyStateTransitions, "Any State");
    layers.back().anyStateTransitions = {firstAny, static_cast<int>(transitions.size()) - firstAny};
}

// Finds a sub-machine of the layer or adds it. The search starts at the layer's own root, so
// machines of other layers do not match. Layer "Base" with machine "Jump" gives the path
// "Base.Jump"; an empty name means the root.
int CompiledAnimatorController::MachineIndex(int firstMachine, const std::string& layerName,
                                             const std::string& machine) {
    if (machine.empty()) return firstMachine;
    const int hash = AnimatorHash(layerName + "." + machine);
    for (std::size_t i = static_cast<std::size_t>(firstMachine); i < machines.size(); ++i)
        if (machines[i].pathHash == hash) return static_cast<int>(i);
    machines.push_back({hash, false, firstMachine, {}});
    return static_cast<int>(machines.size()) - 1;
}

void CompiledAnimatorController::CompileMachineBehaviours(const AnimatorControllerLayer& layer, int firstMachine) {
    // Adds the machines that no state lies in. After this the look-ups in the loop below only
    // find, so machines does not grow while it is walked.
    for (const auto& entry : layer.machineBehaviours) MachineIndex(firstMachine, layer.name, entry.machine);
    for (std::size_t m = static_cast<std::size_t>(firstMachine); m < machines.size(); ++m) {
        machines[m].behaviours.first = static_cast<int>(behaviours.size());
        // Gathers each machine's entries into one range, in declared order: entries for A, B, A
        // are stored as A, A, B if A is the earlier machine.
        for (const auto& entry : layer.machineBehaviours)
            if (MachineIndex(firstMachine, layer.name, entry.machine) == static_cast<int>(m))
                behaviours.push_back(entry.behaviour);
        machines[m].behaviours.count = static_cast<int>(behaviours.size()) - machines[m].behaviours.first;
    }
}

// Appends one state, with its events and behaviours copied as unbroken ranges.
void CompiledAnimatorController::CompileState(const AnimatorControllerLayer& layer, const AnimatorState& state,
                                              int firstMachine) {
    const int layerIndex = static_cast<int>(layers.size()) - 1;
    // The layer's range holds only the states before this one, so a match is a real duplicate. It
    // is still added, and can then be reached by index but not by this name.
    if (FindState(layerIndex, AnimatorHash(state.name)) >= 0)
        Warn(fmt::format("layer \"{}\" has two states named \"{}\"; look-ups find the first.", layer.name, state.name));
    CompiledState compiled;
    compiled.shortNameHash = AnimatorHash(state.name);
    compiled.machine = MachineIndex(firstMachine, layer.name, state.machine);
    const std::string machinePath = state.machine.empty() ? layer.name : layer.name + "." + state.machine;
    // State "Land" in machine "Jump" of layer "Base" becomes "Base.Jump.Land", and without a
    // machine "Base.Land".
    compiled.fullPathHash = AnimatorHash(machinePath + "." + state.name);
    compiled.tagHash = AnimatorHash(state.tag);
    compiled.length = state.length;
    // Written as a negation so that NaN is caught along with zero and negative lengths; playback
    // divides by this value.
    if (!(state.length > 0)) {
        Warn(fmt::format("state \"{}\" has a length of {}; it plays as 1 s.", state.name, state.length));
        compiled.length = 1;
    }
    compiled.speed = state.speed;
    compiled.loop = state.loop;
    if (!state.speedParameter.empty()) {
        const int p = FindParameter(AnimatorHash(state.speedParameter));
        // Playback multiplies by the parameter's float value, so no other type will do. On failure
        // the state keeps its plain speed.
        if (p >= 0 && parameters[static_cast<std::size_t>(p)].type == AnimatorControllerParameterType::Float)
            compiled.speedParameter = p;
        else
            Warn(fmt::format("state \"{}\" takes its speed from \"{}\", which is not a float parameter.", state.name,
                             state.speedParameter));
    }
    compiled.events.first = static_cast<int>(events.size());
    events.insert(events.end(), state.events.begin(), state.events.end());
    compiled.events.count = static_cast<int>(state.events.size());
    compiled.behaviours.first = static_cast<int>(behaviours.size());
    behaviours.insert(behaviours.end(), state.behaviours.begin(), state.behaviours.end());
    compiled.behaviours.count = static_cast<int>(state.behaviours.size());
    states.push_back(compiled);
    // Grows together with states, since FindState only searches the counted range.
    ++layers.back().states.count;
    // Must follow the push, as AddClip reads the corrected length from states.back().
    AddClip(state);
}

// A state without a clip name lends its own. When several states name one clip, the first state's
// length is kept.
void CompiledAnimatorController::AddClip(const AnimatorState& state) {
    const std::string& clip = state.clip.empty() ? state.name : state.clip;
    const bool known = std::any_of(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == clip; });
    if (!known) clips.push_back({clip, states.back().length});
}

// Appends the usable transitions of one source state, or of the any-state list. Destinations are
// sought in the layer being compiled only.
void CompiledAnimatorController::CompileTransitions(const AnimatorControllerLayer& layer,
                                                    const std::vector<AnimatorStateTransition>& list,
                                                    const std::string& from) {
    const int layerIndex = static_cast<int>(layers.size()) - 1;
    for (const auto& transition : list) {
        const int destination = FindState(layerIndex, AnimatorHash(transition.destination));
        if (destination < 0) {
            Warn(fmt::format("the transition from \"{}\" to \"{}\" is left out: layer \"{}\" has no such state.", from,
                             transition.destination, layer.name));
            continue;
        }
        CompiledTransition compiled;
        compiled.destination = destination;
        compiled.conditions.first = static_cast<int>(conditions.size());
        if (!CompileConditions(transition, from)) {
            // Takes back the conditions added before the failing one; otherwise they would stay in
            // the array with no transition owning them.
            conditions.resize(static_cast<std::size_t>(compiled.conditions.first));
            continue;
        }
        compiled.conditions.count = static_cast<int>(conditions.size()) - compiled.conditions.first;
        compiled.hasExitTime = transition.hasExitTime;
        // Negative exit times and durations become 0, while the offset is passed on as given.
        compiled.exitTime = std::max(0.0f, transition.exitTime);
        compiled.duration = std::max(0.0f, transition.duration);
        compiled.hasFixedDuration = transition.hasFixedDuration;
        compiled.offset = transition.offset;
        compiled.canTransitionToSelf = transition.canTransitionToSelf;
        transitions.push_back(compiled);
    }
}

// On false, some conditions may already be appended, and the caller has to trim them. One bad
// condition rejects the whole transition, since without that test it would fire more readily than
// declared.
bool CompiledAnimatorController::CompileConditions(const AnimatorStateTransition& transition, const std::string& from) {
    for (const auto& condition : transition.conditions) {
        const int p = FindParameter(AnimatorHash(condition.parameter));
        if (p < 0) {
            Warn(fmt::format("the transition from \"{}\" to \"{}\" is left out: no parameter \"{}\".", from,
                             transition.destination, condition.parameter));
            return false;
        }
        const bool flagTest =
            condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
        // The kind of test and the kind of parameter must agree: Greater on a trigger is refused,
        // and so is If on a float.
        if (flagTest != IsTriggerLike(parameters[static_cast<std::size_t>(p)].type)) {
            Warn(fmt::format(
                "the transition from \"{}\" to \"{}\" is left out: its test does not suit the parameter \"{}\".", from,
                transition.destination, condition.parameter));
            return false;
        }
        conditions.push_back({p, condition.mode, condition.threshold});
    }
    return true;
}

int CompiledAnimatorController::FindLayer(int nameHash) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// Matches the short name or the full path, and the first match wins. The result indexes the shared
// states array, not the layer: in a layer whose range starts at 4, its second state is 5. An
// invalid layer gives -1, the same as an unknown state.
int CompiledAnimatorController::FindState(int layer, int id) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const CompiledLayer& l = layers[static_cast<std::size_t>(layer)];
    for (int i = l.states.first; i < l.states.end(); ++i) {
        const CompiledState& s = states[static_cast<std::size_t>(i)];
        if (s.shortNameHash == id || s.fullPathHash == id) return i;
    }
    return -1;
}

}  // namespace engine
