/*
 * Turns three named calls into cross-fades on the object's own animator, all through FadeTo.
 */
#include "abilities/core/zkAngelWing.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

void zkAngelWing::BindMethods(engine::MethodBinder& bind) {
    // Callers find the methods by these strings, so they must stay as the animation events spell
    // them.
    bind("FastFlap", &zkAngelWing::FastFlap);
    bind("SlowFlap", &zkAngelWing::SlowFlap);
    bind("StopFlap", &zkAngelWing::StopFlap);
}

void zkAngelWing::Start() { animator = gameObject().GetComponent<engine::Animator>(); }

void zkAngelWing::FastFlap() { FadeTo(fastFlapStateHash); }
void zkAngelWing::SlowFlap() { FadeTo(slowFlapStateHash); }
void zkAngelWing::StopFlap() { FadeTo(stopFlapStateHash); }

void zkAngelWing::FadeTo(int stateHash) {
    // The reference is filled in Start, so a flap asked for earlier does nothing.
    if (engine::Animator* wings = animator.get()) wings->CrossFadeInFixedTime(stateHash, kCrossFadeSeconds);
}
