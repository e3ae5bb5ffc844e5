#pragma once
// The state machines an animator plays, as scene code builds them: parameters, layers, states,
// transitions, animation events and state behaviours. Build it completely, then hand it to animators
// as a shared_ptr<const AnimatorController>; animators share it. It is checked and indexed when the
// first animator takes it; changes made after that are not seen.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorTypes.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Message.h"

namespace engine {

class CompiledAnimatorController;

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// Every condition must hold. With an exit time the transition may also fire only once the state has
// played that far: at each pass of a looping state when exitTime < 1, from then on otherwise.
// Triggers that a firing transition tests are reset.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;  // seconds when hasFixedDuration, else passes of the source state
    bool hasFixedDuration = true;
    float offset = 0;                  // where the destination starts, in passes of its clip
    bool canTransitionToSelf = false;  // any-state transitions only

    AnimatorStateTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0);
};

// A call by name on the animator's object when the state's clip passes `time` (in passes, 0..1).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    MessageArg parameter;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::string clip;  // the clip's name; empty: the state's name
    float length = 1;  // seconds of the clip at speed 1
    float speed = 1;
    std::string speedParameter;  // a float parameter that multiplies the speed; empty for none
    bool loop = false;
    std::string machine;  // the sub-machine that holds the state; empty for the layer's own
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateTransition> transitions;  // tried in order
    std::vector<StateBehaviourPrototype> behaviours;

    // The reference is valid until the next transition is added to this state.
    AnimatorStateTransition& AddTransition(std::string destination);
    AnimatorState& AddEvent(float time, std::string functionName, MessageArg parameter = {});
    // Returns the prototype, to configure; every animator gets a copy of it as it is then.
    template <class T>
    T& AddBehaviour(T prototype = T{}) {
        behaviours.push_back(StateBehaviourPrototype::Of<T>(std::move(prototype)));
        return static_cast<T&>(behaviours.back().prototype());
    }
};

struct AnimatorMachineBehaviour {
    std::string machine;  // empty: the layer's own machine
    StateBehaviourPrototype behaviour;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    bool ikPass = false;                                       // the animator's behaviours get OnIK for this layer
    std::string defaultState;                                  // empty: the first state
    std::deque<AnimatorState> states;                          // references stay valid as states are added
    std::vector<AnimatorStateTransition> anyStateTransitions;  // tried before the state's own
    // Behaviours of a state machine: they get the state callbacks of every state inside it, and the
    // machine enter and exit of a sub-machine.
    std::vector<AnimatorMachineBehaviour> machineBehaviours;

    AnimatorState& AddState(std::string name, float length = 1, bool loop = false);
    AnimatorState* FindState(std::string_view name);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    template <class T>
    T& AddMachineBehaviour(std::string machine, T prototype = T{}) {
        machineBehaviours.push_back({std::move(machine), StateBehaviourPrototype::Of<T>(std::move(prototype))});
        return static_cast<T&>(machineBehaviours.back().behaviour.prototype());
    }
};

class AnimatorController {
public:
    AnimatorController();
    explicit AnimatorController(std::string name);
    AnimatorController(const AnimatorController& other);  // copies the description
    AnimatorController& operator=(const AnimatorController&) = delete;
    ~AnimatorController();

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;  // the first is the base layer, always at weight 1

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    void AddFloat(std::string name, float defaultValue = 0);
    void AddInt(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);
    AnimatorControllerLayer& AddLayer(std::string name, float defaultWeight = 1);

    // The clips the states play, each name once, in layer and state order.
    const std::vector<AnimationClip>& animationClips() const;

    // The checked, indexed form the animators run on, made on first use.
    const CompiledAnimatorController& compiled() const;

private:
    mutable std::unique_ptr<CompiledAnimatorController> compiled_;
};

}  // namespace engine
