#pragma once
// A part of the engine with work of its own in the frame (physics, animation, tweens). Modules are
// created on first use and run in the order they were added.
namespace engine {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // After the physics-step callbacks and their routines: simulate, then deliver contacts.
    virtual void PhysicsStep(float /*step*/) {}
    // After the delayed calls: animators advance.
    virtual void Animate(float /*deltaTime*/) {}
    // After the late callbacks: tweens.
    virtual void AfterLateUpdate(float /*deltaTime*/) {}
    // When a scene is about to be replaced.
    virtual void SceneUnloading() {}
};

}  // namespace engine
