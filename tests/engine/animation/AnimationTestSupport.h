#pragma once
// A small controller and the recorders the animation tests share.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"

namespace animtest {

using Journal = std::vector<std::string>;

// Writes "<label> enter|update|exit|machine enter|machine exit" for each callback it gets.
class StateRecorder : public engine::StateMachineBehaviour {
public:
    std::string label;
    Journal* journal = nullptr;
    int controllerEnters = 0;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Write("enter"); }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Write("update"); }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Write("exit"); }
    void OnStateMachineEnter(engine::Animator&, int hash) override { Write("machine enter " + std::to_string(hash)); }
    void OnStateMachineExit(engine::Animator&, int hash) override { Write("machine exit " + std::to_string(hash)); }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int,
                      const engine::AnimatorController&) override {
        ++controllerEnters;
    }

private:
    void Write(const std::string& what) {
        if (journal) journal->push_back(label + " " + what);
    }
};

// Receives the animation events "Step" (with an int) and "Land".
class EventReceiver : public engine::Behaviour {
    ENGINE_COMPONENT(EventReceiver)
public:
    int steps = 0;
    int lastStep = 0;
    int lands = 0;
    static void BindMethods(engine::MethodBinder& bind) {
        bind("Step", &EventReceiver::Step);
        bind("Land", &EventReceiver::Land);
    }
    void Step(int foot) {
        ++steps;
        lastStep = foot;
    }
    void Land() { ++lands; }
};

// Parameters: Speed (float), Jump (trigger), Dead (bool), Mode (int).
// Base Layer: Idle (1 s, loop) -> Walk when Speed > 0.5, fading 0.25 s; Idle -> Jump on the Jump
// trigger at once; Walk (1 s, loop, tag "Move", event Step(7) at 0.5); Jump (0.5 s, tag "Air", event
// Land at 0.9) -> Idle at its end; any state -> Dead when Dead, at once.
// Arms layer: weight 0, IK pass, one state Hold.
inline std::shared_ptr<engine::AnimatorController> MakeController(Journal* journal = nullptr) {
    using engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    controller->AddFloat("Speed");
    controller->AddTrigger("Jump");
    controller->AddBool("Dead");
    controller->AddInt("Mode", 3);

    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    engine::AnimatorState& idle = base.AddState("Idle", 1.0f, true);
    engine::AnimatorState& walk = base.AddState("Walk", 1.0f, true);
    walk.tag = "Move";
    walk.AddEvent(0.5f, "Step", 7);
    engine::AnimatorState& jump = base.AddState("Jump", 0.5f);
    jump.tag = "Air";
    jump.AddEvent(0.9f, "Land");
    base.AddState("Dead", 2.0f);
    idle.AddTransition("Walk").When("Speed", AnimatorConditionMode::Greater, 0.5f).duration = 0.25f;
    idle.AddTransition("Jump").When("Jump", AnimatorConditionMode::If).duration = 0;
    auto& land = jump.AddTransition("Idle");
    land.hasExitTime = true;
    land.exitTime = 1;
    land.duration = 0;
    base.AddAnyStateTransition("Dead").When("Dead", AnimatorConditionMode::If).duration = 0;
    for (auto* state : {&idle, &walk, &jump}) {
        auto& recorder = state->AddBehaviour<StateRecorder>();
        recorder.label = state->name;
        recorder.journal = journal;
    }

    engine::AnimatorControllerLayer& arms = controller->AddLayer("Arms", 0.0f);
    arms.ikPass = true;
    arms.AddState("Hold", 1.0f, true);
    return controller;
}

}  // namespace animtest
