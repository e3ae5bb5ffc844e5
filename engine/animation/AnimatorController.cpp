/*
 * Builds the description of an animator's state machines piece by piece and turns it into the
 * compiled form on first demand. The builders append to the description's containers, several
 * returning a reference through which the caller fills in the rest. Both compiled() and
 * animationClips() can trigger the one build, so the description has to be complete before either
 * is called.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/CompiledAnimatorController.h"

namespace engine {

AnimatorStateTransition& AnimatorStateTransition::When(std::string parameter, AnimatorConditionMode mode,
                                                       float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorState& AnimatorState::AddEvent(float time, std::string functionName, MessageArg parameter) {
    events.push_back({time, std::move(functionName), std::move(parameter)});
    return *this;
}

AnimatorState& AnimatorControllerLayer::AddState(std::string name, float length, bool loop) {
    AnimatorState& state = states.emplace_back();
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

// If two states share a name, the one added first is returned; null when none matches.
AnimatorState* AnimatorControllerLayer::FindState(std::string_view name) {
    for (auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

// The list is a vector, so the reference is good only until the next any-state transition is
// added.
AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.push_back({});
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

AnimatorController::AnimatorController() = default;
AnimatorController::AnimatorController(std::string name) : name(std::move(name)) {}
// compiled_ is left out, so the copy starts unbuilt: it can still be changed, and it compiles from
// its own lists.
AnimatorController::AnimatorController(const AnimatorController& other)
    : name(other.name), parameters(other.parameters), layers(other.layers) {}
// Defined here, where CompiledAnimatorController is a complete type, because unique_ptr needs that
// to delete it.
AnimatorController::~AnimatorController() = default;

// The reference lasts until the next parameter is added, which may move the vector's elements; the
// typed adders write their default through it at once.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string parameterName,
                                                              AnimatorControllerParameterType type) {
    parameters.push_back({std::move(parameterName), type});
    return parameters.back();
}

void AnimatorController::AddFloat(std::string parameterName, float defaultValue) {
    AddParameter(std::move(parameterName), AnimatorControllerParameterType::Float).defaultFloat = defaultValue;
}

void AnimatorController::AddInt(std::string parameterName, int defaultValue) {
    AddParameter(std::move(parameterName), AnimatorControllerParameterType::Int).defaultInt = defaultValue;
}

void AnimatorController::AddBool(std::string parameterName, bool defaultValue) {
    AddParameter(std::move(parameterName), AnimatorControllerParameterType::Bool).defaultBool = defaultValue;
}

void AnimatorController::AddTrigger(std::string parameterName) {
    AddParameter(std::move(parameterName), AnimatorControllerParameterType::Trigger);
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
    AnimatorControllerLayer& layer = layers.emplace_back();
    layer.name = std::move(layerName);
    layer.defaultWeight = defaultWeight;
    return layer;
}

const std::vector<AnimationClip>& AnimatorController::animationClips() const { return compiled().clips; }

const CompiledAnimatorController& AnimatorController::compiled() const {
    // compiled_ is never replaced once made, so the reference returned stays valid as long as the
    // controller lives.
    if (!compiled_) compiled_ = std::make_unique<CompiledAnimatorController>(*this);
    return *compiled_;
}

}  // namespace engine
