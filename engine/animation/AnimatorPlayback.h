#pragma once
// The running state machines of one animator: per layer the state it plays, the transition under
// way and the play request waiting for the next step; the animator's own copies of the state
// behaviours; the parameter values. Steps run transitions and state-behaviour callbacks and keep
// what each layer played, so that the animation events of the step can be fired afterwards.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;
class AnimatorController;
class CompiledAnimatorController;
class StateMachineBehaviour;
struct CompiledState;

class AnimatorPlayback {
public:
    AnimatorPlayback(Animator& owner, std::shared_ptr<const AnimatorController> controller);
    ~AnimatorPlayback();
    AnimatorPlayback(const AnimatorPlayback&) = delete;
    AnimatorPlayback& operator=(const AnimatorPlayback&) = delete;

    const AnimatorController& controller() const { return *controller_; }
    const std::shared_ptr<const AnimatorController>& sharedController() const { return controller_; }
    const CompiledAnimatorController& compiled() const { return *compiled_; }
    // Given once, by a count of every playback made: no two playbacks share one.
    std::uint64_t serial() const { return serial_; }
    AnimatorParameters& parameters() { return parameters_; }
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& behaviours() const { return behaviours_; }

    // Back to the start: parameters and weights at their defaults, no layer in a state yet.
    void Reset();

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float weight(int layer) const { return layers_[static_cast<std::size_t>(layer)].weight; }
    void SetWeight(int layer, float weight);
    bool IsInTransition(int layer) const { return layers_[static_cast<std::size_t>(layer)].inTransition; }
    // Before a layer's first step: its default state at time 0.
    AnimatorStateInfo CurrentInfo(int layer) const;
    AnimatorStateInfo NextInfo(int layer) const;

    // Taken up at the layer's next step. A non-finite offset leaves a state that already plays
    // (or is being faded in) as it is; a finite one restarts it there. Durations of 0 switch at once.
    void Request(int layer, int state, float offset, bool fixedOffset, float duration, bool fixedDuration);

    // Every layer: its request, time, transitions and state callbacks. `deltaTime` includes the
    // animator's speed.
    void Step(float deltaTime);
    // The animation events the clips passed during the last step, on layers with weight.
    void FireEvents();

private:
    struct Cursor {
        int state = -1;
        float time = 0;
        float previousTime = 0;
        bool fresh = false;  // entered during this step: no update callback yet
    };
    struct PlayRequest {
        bool pending = false;
        int state = -1;
        float offset = 0;
        bool fixedOffset = false;
        float duration = 0;
        bool fixedDuration = false;
    };
    // What a layer's clip played during a step: from one time to another.
    struct Span {
        int state = -1;
        float from = 0;
        float to = 0;
    };
    struct Layer {
        bool started = false;
        Cursor current;
        Cursor next;
        bool inTransition = false;
        float transitionTime = 0;
        float transitionLength = 0;
        float weight = 1;
        PlayRequest request;
        Span spans[2];
        int spanCount = 0;
    };

    const CompiledState& StateAt(int state) const;
    float EffectiveSpeed(const CompiledState& state) const;
    float StateSeconds(int state) const;
    AnimatorStateInfo Info(const Cursor& cursor) const;

    void StepLayer(int layer, float deltaTime);
    void StartLayer(int layer);
    void ApplyRequest(int layer);
    void Advance(Layer& layer, Cursor& cursor, float deltaTime);
    void TryTransitions(int layer);
    bool Ready(int transition, const Cursor& cursor) const;
    void Go(int layer, int state, float offset, float seconds);
    void SwitchTo(int layer, int state, float offset);
    void BeginTransition(int layer, int state, float offset, float seconds);
    void SettleTransition(int layer);
    void UpdateStates(int layer);

    void CallEnter(int layer, const Cursor& cursor);
    void CallUpdate(int layer, const Cursor& cursor);
    void CallExit(int layer, const Cursor& cursor);
    void CallMachineChange(int fromState, int toState);
    bool Listened(int state) const;
    template <class F>
    void ForStateBehaviours(int state, F&& call);
    template <class F>
    void ForMachineBehaviours(int machine, F&& call);

    Animator& owner_;
    std::shared_ptr<const AnimatorController> controller_;
    const CompiledAnimatorController* compiled_;
    std::uint64_t serial_;
    AnimatorParameters parameters_;
    std::vector<Layer> layers_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
};

}  // namespace engine
