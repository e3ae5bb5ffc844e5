#pragma once
// The engine module that advances animators and legacy animations in the frame's animation phase.
// Components join it while they are enabled on an active object.
#include "engine/animation/AnimationRegistry.h"
#include "engine/core/EngineModule.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem : public EngineModule {
public:
    static constexpr ModuleOrder kOrder = ModuleOrder::Animation;
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Animation& animation);
    void Remove(Animation& animation);

    void Animate(float deltaTime) override;

private:
    AnimationRegistry<Animator> animators_;
    AnimationRegistry<Animation> animations_;
};

}  // namespace engine
