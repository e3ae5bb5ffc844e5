#pragma once
// The vehicle-mounted launchers. Only what the motorcycle calls so far; the launchers themselves come
// later: the motorcycle keeps a slot for each and calls them only when the scene fills the slot.
#include "abilities/core/zkBaseClasses.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

class zkVWLauncher : public zkBehaviour {
public:
    // Switches the launcher on or off for the vehicle that carries it.
    virtual void SetEnable(engine::Transform* sender, engine::RigidBody* senderBody, bool enable) = 0;
    virtual void Shoot() = 0;
};

class zkVWRocketLauncher : public zkVWLauncher {};
