#pragma once
// A wing prop's animator driver: animation events switch the wings to a fast flap, a slow flap or
// rest.
#include "engine/animation/AnimatorHash.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
}

class zkAngelWing : public vBehaviour {
    ENGINE_COMPONENT(zkAngelWing)
public:
    static constexpr float kCrossFadeSeconds = 0.25f;

    engine::Ref<engine::Animator> animator;  // the own one, found at start
    int fastFlapStateHash = engine::AnimatorHash("FastFlap");
    int slowFlapStateHash = engine::AnimatorHash("SlowFlap");
    int stopFlapStateHash = engine::AnimatorHash("Null");

    void Start() override;
    static void BindMethods(engine::MethodBinder& bind);

    // Each cross-fades the wing animator into its state; nothing without an animator.
    virtual void FastFlap();
    virtual void SlowFlap();
    virtual void StopFlap();

private:
    void FadeTo(int stateHash);
};
