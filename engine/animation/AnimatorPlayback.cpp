/*
 * Plays a compiled controller for one animator. Step takes the layers in order: each starts or
 * takes up its request, moves its clip times on, then either ages the running transition or looks
 * for a new one, and last sends update callbacks. State changes by transition or by request on a
 * started layer go through Go, which switches at once or begins a fade that SettleTransition ends.
 * Advance records the stretch of time each clip covered, and FireEvents reads those records, so it
 * belongs after Step and once per step. Callbacks and event handlers may destroy the owner, which
 * is why its destroyed flag is tested again and again.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/CompiledAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Guard.h"

namespace engine {

namespace {

// How often a clip passes `point` while its time runs from `from` (included) to `to` (excluded):
// once at most for a clip that does not loop, once per pass for one that does.
int Crossings(float from, float to, float point, bool loop) {
    // Time that stands still or runs backwards passes nothing.
    if (!(to > from)) return 0;
    if (!loop) return from <= point && point < to ? 1 : 0;
    // Counts the whole numbers k with from <= point + k < to. From 0.4 to 2.6 with point 0.5 this
    // is ceil(2.1) - ceil(-0.1) = 3 - 0 = 3, for 0.5, 1.5 and 2.5.
    return static_cast<int>(std::ceil(to - point) - std::ceil(from - point));
}

std::uint64_t playbacksMade = 0;

}  // namespace

// compiled_ is read through controller_, so controller_ must stay declared before it in the class.
// Holding the shared pointer keeps the controller alive for as long as the raw pointer is used.
AnimatorPlayback::AnimatorPlayback(Animator& owner, std::shared_ptr<const AnimatorController> controller)
    : owner_(owner), controller_(std::move(controller)), compiled_(&controller_->compiled()), serial_(++playbacksMade) {
    layers_.resize(compiled_->layers.size());
    behaviours_.reserve(compiled_->behaviours.size());
    // One instance per prototype in the same order, so the index ranges of the compiled states and
    // machines also index behaviours_.
    for (const auto& prototype : compiled_->behaviours) behaviours_.push_back(prototype.Instantiate());
    Reset();
}

// Defined here because the header only forward-declares StateMachineBehaviour, and destroying the
// unique_ptrs needs the full type.
AnimatorPlayback::~AnimatorPlayback() = default;

// Sends no exit callbacks and drops a waiting request along with the rest of the layer. The
// behaviour instances are kept, with whatever state they hold.
void AnimatorPlayback::Reset() {
    parameters_.Reset(*compiled_);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i] = Layer{};
        layers_[i].weight = compiled_->layers[i].defaultWeight;
    }
}

const CompiledState& AnimatorPlayback::StateAt(int state) const {
    return compiled_->states[static_cast<std::size_t>(state)];
}

// The parameter is read at each call, so changing it takes effect in the middle of a state. A
// negative index means the state has no speed parameter.
float AnimatorPlayback::EffectiveSpeed(const CompiledState& state) const {
    return state.speedParameter >= 0 ? state.speed * parameters_[state.speedParameter].number : state.speed;
}

// Seconds one pass takes: a 2 s clip at speed -0.5 gives 4. At speed 0 a pass would never end, so
// the plain length stands in and callers can still divide by the result.
float AnimatorPlayback::StateSeconds(int state) const {
    const CompiledState& s = StateAt(state);
    const float speed = std::abs(EffectiveSpeed(s));
    return speed > 0 ? s.length / speed : s.length;
}

void AnimatorPlayback::SetWeight(int layer, float weight) {
    if (layer == 0) return;  // the base layer always plays in full
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// The info's length already includes the speed parameter, while speed and speedMultiplier are
// given apart. A cursor without a state yields the default info.
AnimatorStateInfo AnimatorPlayback::Info(const Cursor& cursor) const {
    AnimatorStateInfo info;
    if (cursor.state < 0) return info;
    const CompiledState& s = StateAt(cursor.state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = cursor.time;
    info.length = StateSeconds(cursor.state);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? parameters_[s.speedParameter].number : 1.0f;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo AnimatorPlayback::CurrentInfo(int layer) const {
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    // A request that waits for the first step does not show here yet.
    if (l.started) return Info(l.current);
    Cursor start;
    start.state = compiled_->layers[static_cast<std::size_t>(layer)].defaultState;
    return Info(start);
}

AnimatorStateInfo AnimatorPlayback::NextInfo(int layer) const {
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.inTransition ? Info(l.next) : AnimatorStateInfo{};
}

// Each layer holds one request, so a later call before the step replaces the earlier one. The
// state index is used unchecked when the request is taken up.
void AnimatorPlayback::Request(int layer, int state, float offset, bool fixedOffset, float duration,
                               bool fixedDuration) {
    layers_[static_cast<std::size_t>(layer)].request = {true, state, offset, fixedOffset, duration, fixedDuration};
}

void AnimatorPlayback::Step(float deltaTime) {
    for (int i = 0; i < layerCount(); ++i) {
        // Callbacks of the layer before may have destroyed the owner.
        if (owner_.destroyed()) return;
        StepLayer(i, deltaTime);
    }
}

// The request comes before the time, so a state entered by request already moves in this step. One
// entered through TryTransitions first moves in the next.
void AnimatorPlayback::StepLayer(int index, float deltaTime) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    // Cleared before any return, so FireEvents never sees the spans of an earlier step.
    layer.spanCount = 0;
    if (!layer.started)
        StartLayer(index);
    else
        ApplyRequest(index);
    if (layer.current.state < 0) return;

    Advance(layer, layer.current, deltaTime);
    if (layer.inTransition) {
        Advance(layer, layer.next, deltaTime);
        layer.transitionTime += deltaTime;
        // A fade of 0.25 s with steps of 0.1 s settles on the third, at 0.3. The surplus is
        // dropped, and the new current state's transitions are first tried in the next step.
        if (layer.transitionTime >= layer.transitionLength) SettleTransition(index);
    } else {
        // Reached only without a running transition: conditions cannot interrupt a fade, only a
        // request can.
        TryTransitions(index);
    }
    UpdateStates(index);
}

// A waiting request takes the place of the default state. Its duration is ignored, as there is
// nothing to fade from.
void AnimatorPlayback::StartLayer(int index) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    // Set before the callbacks, so that CurrentInfo reports the entered state to them.
    layer.started = true;
    int state = compiled_->layers[static_cast<std::size_t>(index)].defaultState;
    float offset = 0;
    if (layer.request.pending) {
        layer.request.pending = false;
        state = layer.request.state;
        if (std::isfinite(layer.request.offset))
            offset = layer.request.fixedOffset ? layer.request.offset / StateSeconds(state) : layer.request.offset;
    }
    if (state < 0) return;
    layer.current = {state, offset, offset, true};
    CallMachineChange(-1, state);
    CallEnter(index, layer.current);
}

// Turns the waiting request into a switch or a fade, ending a running fade first.
void AnimatorPlayback::ApplyRequest(int index) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    if (!layer.request.pending) return;
    // Copied and cleared before any callback runs: a callback may place a new request in the same
    // slot, and that one has to wait for the next step.
    const PlayRequest request = layer.request;
    layer.request.pending = false;
    // During a fade the destination counts as playing, not the source.
    const int playing = layer.inTransition ? layer.next.state : layer.current.state;
    const bool restart = std::isfinite(request.offset);
    if (!restart && request.state == playing) return;

    float offset = 0;
    if (restart) offset = request.fixedOffset ? request.offset / StateSeconds(request.state) : request.offset;
    // With A fading to B and a request for C, A is left now, B becomes current and C fades in from
    // B. A relative duration is therefore measured in passes of B, so this must precede the line
    // that computes seconds.
    if (layer.inTransition) SettleTransition(index);
    const float seconds =
        request.fixedDuration ? request.duration : request.duration * StateSeconds(layer.current.state);
    Go(index, request.state, offset, seconds);
}

// Moves a cursor in passes of its clip: 0.1 s at speed 2 in a 4 s clip adds 0.05. The compiler
// replaces lengths that are not positive, so the division holds.
void AnimatorPlayback::Advance(Layer& layer, Cursor& cursor, float deltaTime) {
    const CompiledState& s = StateAt(cursor.state);
    cursor.previousTime = cursor.time;
    cursor.time += deltaTime * EffectiveSpeed(s) / s.length;
    // The span names the state, so its events still fire if the layer leaves it later in this
    // step.
    if (layer.spanCount < 2) layer.spans[layer.spanCount++] = {cursor.state, cursor.previousTime, cursor.time};
}

// Reads the previousTime that Advance sets, so it must run after it in the step.
bool AnimatorPlayback::Ready(int transition, const Cursor& cursor) const {
    const CompiledTransition& t = compiled_->transitions[static_cast<std::size_t>(transition)];
    if (t.hasExitTime) {
        // An exit time below 1 on a looping state comes round once per pass: 0.75 is met by a step
        // from 1.7 to 1.8 but not by the next from 1.8 to 1.9, so the conditions must hold in that
        // very step. Otherwise, once the time is reached it stays met while time runs on.
        const bool eachPass = StateAt(cursor.state).loop && t.exitTime < 1;
        const bool reached =
            eachPass ? Crossings(cursor.previousTime, cursor.time, t.exitTime, true) > 0 : cursor.time >= t.exitTime;
        if (!reached) return false;
    }
    return parameters_.AllHold(t.conditions);
}

// Any-state transitions go before the state's own, each list in its declared order, and the first
// that is ready wins.
void AnimatorPlayback::TryTransitions(int index) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    const CompiledLayer& compiledLayer = compiled_->layers[static_cast<std::size_t>(index)];
    int chosen = -1;
    for (int i = compiledLayer.anyStateTransitions.first; i < compiledLayer.anyStateTransitions.end() && chosen < 0;
         ++i) {
        const CompiledTransition& t = compiled_->transitions[static_cast<std::size_t>(i)];
        // Only any-state transitions need this permission; a state's own transition back to itself
        // is not held back.
        if (t.destination == layer.current.state && !t.canTransitionToSelf) continue;
        if (Ready(i, layer.current)) chosen = i;
    }
    const IndexRange own = StateAt(layer.current.state).transitions;
    for (int i = own.first; i < own.end() && chosen < 0; ++i)
        if (Ready(i, layer.current)) chosen = i;
    if (chosen < 0) return;

    const CompiledTransition& t = compiled_->transitions[static_cast<std::size_t>(chosen)];
    // Only the chosen transition's conditions are passed on, so triggers tested by the others are
    // not spent for them. This precedes Go, whose callbacks then find it done.
    parameters_.ConsumeTriggers(t.conditions);
    const float seconds = t.hasFixedDuration ? t.duration : t.duration * StateSeconds(layer.current.state);
    Go(index, t.destination, t.offset, seconds);
}

// Zero, negative and NaN durations all fail the test and switch at once.
void AnimatorPlayback::Go(int index, int state, float offset, float seconds) {
    if (seconds > 0)
        BeginTransition(index, state, offset, seconds);
    else
        SwitchTo(index, state, offset);
}

// Callback order is state exit, machine exit, machine enter, state enter. During the exit call the
// layer still reports the old state.
void AnimatorPlayback::SwitchTo(int index, int state, float offset) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    const Cursor left = layer.current;
    CallExit(index, left);
    layer.current = {state, offset, offset, true};
    CallMachineChange(left.state, state);
    CallEnter(index, layer.current);
}

// Fields are set before the callbacks, so these already see the transition. The machine change is
// announced here, at the start of the fade, which is why SettleTransition sends none; the source's
// exit follows only when the fade ends.
void AnimatorPlayback::BeginTransition(int index, int state, float offset, float seconds) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    layer.next = {state, offset, offset, true};
    layer.inTransition = true;
    layer.transitionTime = 0;
    layer.transitionLength = seconds;
    CallMachineChange(layer.current.state, state);
    CallEnter(index, layer.next);
}

// The transition's source is left and its destination becomes the state the layer plays.
void AnimatorPlayback::SettleTransition(int index) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    const Cursor left = layer.current;
    // Time and fresh flag move along with the cursor, so the clip plays on without a jump.
    layer.current = layer.next;
    layer.next = Cursor{};
    layer.inTransition = false;
    CallExit(index, left);
}

// A state gets its first update in the step after it was entered, even when its fade began and
// settled within one step. During a fade the source goes on being updated, before the destination.
void AnimatorPlayback::UpdateStates(int index) {
    Layer& layer = layers_[static_cast<std::size_t>(index)];
    if (!layer.current.fresh) CallUpdate(index, layer.current);
    if (layer.inTransition && !layer.next.fresh) CallUpdate(index, layer.next);
    layer.current.fresh = false;
    layer.next.fresh = false;
}

void AnimatorPlayback::FireEvents() {
    if (compiled_->events.empty()) return;  // most controllers' clips have none
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const Layer& layer = layers_[l];
        // The base layer fires whatever its weight.
        if (l > 0 && layer.weight <= 0) continue;
        for (int s = 0; s < layer.spanCount; ++s) {
            const Span span = layer.spans[s];
            const CompiledState& state = StateAt(span.state);
            for (int e = state.events.first; e < state.events.end(); ++e) {
                const AnimationEvent& event = compiled_->events[static_cast<std::size_t>(e)];
                const int times = Crossings(span.from, span.to, event.time, state.loop);
                // Once a handler destroys the owner, this test stops every event that remains.
                for (int n = 0; n < times && !owner_.destroyed(); ++n)
                    owner_.FireEvent(event.functionName, event.parameter);
            }
        }
    }
}

// Whether a state has behaviours of its own or of the machines that hold it (those ForStateBehaviours
// calls): most states have none, and their callbacks need no info built.
bool AnimatorPlayback::Listened(int state) const {
    const CompiledState& s = StateAt(state);
    const CompiledMachine& machine = compiled_->machines[static_cast<std::size_t>(s.machine)];
    return s.behaviours.count > 0 || machine.behaviours.count > 0 ||
           (!machine.root && compiled_->machines[static_cast<std::size_t>(machine.layerMachine)].behaviours.count > 0);
}

// Calls the state's own behaviours, then those of its machine, then those of the layer's root
// machine.
template <class F>
void AnimatorPlayback::ForStateBehaviours(int state, F&& call) {
    const CompiledState& s = StateAt(state);
    for (int i = s.behaviours.first; i < s.behaviours.end(); ++i) call(*behaviours_[static_cast<std::size_t>(i)]);
    ForMachineBehaviours(s.machine, call);
    const CompiledMachine& machine = compiled_->machines[static_cast<std::size_t>(s.machine)];
    // A root machine is its own layerMachine, so without this test its behaviours would be called
    // twice.
    if (!machine.root) ForMachineBehaviours(machine.layerMachine, call);
}

template <class F>
void AnimatorPlayback::ForMachineBehaviours(int machine, F&& call) {
    const IndexRange range = compiled_->machines[static_cast<std::size_t>(machine)].behaviours;
    for (int i = range.first; i < range.end(); ++i) call(*behaviours_[static_cast<std::size_t>(i)]);
}

// The info is built once, so all behaviours get the same snapshot even if one of them changes a
// parameter. Both overloads of the callback are called, the one with the controller second.
void AnimatorPlayback::CallEnter(int layer, const Cursor& cursor) {
    if (cursor.state < 0 || owner_.destroyed() || !Listened(cursor.state)) return;
    const AnimatorStateInfo info = Info(cursor);
    ForStateBehaviours(cursor.state, [&](StateMachineBehaviour& b) {
        Guarded(&owner_, "OnStateEnter", [&] { b.OnStateEnter(owner_, info, layer); });
        Guarded(&owner_, "OnStateEnter", [&] { b.OnStateEnter(owner_, info, layer, *controller_); });
    });
}

void AnimatorPlayback::CallUpdate(int layer, const Cursor& cursor) {
    if (cursor.state < 0 || owner_.destroyed() || !Listened(cursor.state)) return;
    const AnimatorStateInfo info = Info(cursor);
    ForStateBehaviours(cursor.state, [&](StateMachineBehaviour& b) {
        Guarded(&owner_, "OnStateUpdate", [&] { b.OnStateUpdate(owner_, info, layer); });
        Guarded(&owner_, "OnStateUpdate", [&] { b.OnStateUpdate(owner_, info, layer, *controller_); });
    });
}

// The cursor is the state being left, with its last time; after a fade the layer's current state
// is already the destination.
void AnimatorPlayback::CallExit(int layer, const Cursor& cursor) {
    if (cursor.state < 0 || owner_.destroyed() || !Listened(cursor.state)) return;
    const AnimatorStateInfo info = Info(cursor);
    ForStateBehaviours(cursor.state, [&](StateMachineBehaviour& b) {
        Guarded(&owner_, "OnStateExit", [&] { b.OnStateExit(owner_, info, layer); });
        Guarded(&owner_, "OnStateExit", [&] { b.OnStateExit(owner_, info, layer, *controller_); });
    });
}

// Moves within one machine are silent, and root machines are neither entered nor left: going from
// a root state into a sub-machine sends only the enter call. A fromState of -1 marks the layer's
// start, while toState must be valid.
void AnimatorPlayback::CallMachineChange(int fromState, int toState) {
    const int from = fromState >= 0 ? StateAt(fromState).machine : -1;
    const int to = StateAt(toState).machine;
    if (from == to || owner_.destroyed()) return;
    if (from >= 0 && !compiled_->machines[static_cast<std::size_t>(from)].root) {
        const int hash = compiled_->machines[static_cast<std::size_t>(from)].pathHash;
        ForMachineBehaviours(from, [&](StateMachineBehaviour& b) {
            Guarded(&owner_, "OnStateMachineExit", [&] { b.OnStateMachineExit(owner_, hash); });
            Guarded(&owner_, "OnStateMachineExit", [&] { b.OnStateMachineExit(owner_, hash, *controller_); });
        });
    }
    if (!compiled_->machines[static_cast<std::size_t>(to)].root) {
        const int hash = compiled_->machines[static_cast<std::size_t>(to)].pathHash;
        ForMachineBehaviours(to, [&](StateMachineBehaviour& b) {
            Guarded(&owner_, "OnStateMachineEnter", [&] { b.OnStateMachineEnter(owner_, hash); });
            Guarded(&owner_, "OnStateMachineEnter", [&] { b.OnStateMachineEnter(owner_, hash, *controller_); });
        });
    }
}

}  // namespace engine
