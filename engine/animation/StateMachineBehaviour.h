#pragma once
// Script attached to an animator state (or to a state machine of a layer). The controller holds a
// prototype; every animator that plays the controller works with its own copy, so a field a
// behaviour sets on one animator is not seen by another.
#include <memory>

namespace engine {

class Animator;
class AnimatorController;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = default;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = default;
    virtual ~StateMachineBehaviour() = default;

    // The state was entered (the first frame of a transition into it, or a switch to it).
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // Every animator update between enter and exit (not on the frames of the enter or the exit).
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // The state was left (the end of the transition out of it, or a switch away).
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // A sub-machine was entered or left; the id is that of its path "Layer.Machine".
    virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/) {}

    // The same moments with the controller the animator plays; each runs right after its plain form.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, const AnimatorController&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, const AnimatorController&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, const AnimatorController&) {}
    virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/, const AnimatorController&) {}
    virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/, const AnimatorController&) {}
};

// A behaviour as the controller keeps it: a configured prototype and the way to copy it.
class StateBehaviourPrototype {
public:
    template <class T>
    static StateBehaviourPrototype Of(T prototype) {
        StateBehaviourPrototype made;
        made.prototype_ = std::make_shared<T>(std::move(prototype));
        made.copy_ = [](const StateMachineBehaviour& p) -> std::unique_ptr<StateMachineBehaviour> {
            return std::make_unique<T>(static_cast<const T&>(p));
        };
        return made;
    }

    std::unique_ptr<StateMachineBehaviour> Instantiate() const { return copy_(*prototype_); }
    StateMachineBehaviour& prototype() const { return *prototype_; }

private:
    std::shared_ptr<StateMachineBehaviour> prototype_;
    std::unique_ptr<StateMachineBehaviour> (*copy_)(const StateMachineBehaviour&) = nullptr;
};

}  // namespace engine
