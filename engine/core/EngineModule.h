#pragma once
// A part of the engine with work of its own in the frame (physics, animation, tweens). Modules are
// created on first use; those that share a phase run in their declared order, whichever was made
// first. A module declares its place with `static constexpr engine::ModuleOrder kOrder = ...;`; one
// that declares none comes after the others.
#include <cstddef>

namespace engine {

enum class ModuleOrder : int {
    Physics = 100,     // physics step: simulate, then deliver contacts
    Interface = 200,   // animate: canvases fit the screen before anything reads them
    Navigation = 300,  // animate: agents walk, before the animators read their motion
    Animation = 400,   // animate: animators advance
    Effects = 500,     // after the late callbacks: particles and trails
    Audio = 600,       // after the late callbacks: sounds advance
    Tweens = 700,      // after the late callbacks: the value-animation kit
    Unordered = 1000,  // no work in the frame, or no declared place
};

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

namespace detail {
template <class M>
constexpr ModuleOrder OrderOf() {
    if constexpr (requires { M::kOrder; })
        return M::kOrder;
    else
        return ModuleOrder::Unordered;
}
std::size_t NextModuleId();
// A small number per module type, given on first use, so that finding a module is one index.
template <class M>
std::size_t ModuleId() {
    static const std::size_t id = NextModuleId();
    return id;
}
}  // namespace detail

}  // namespace engine
