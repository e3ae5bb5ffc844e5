#pragma once
// Surface properties shared by colliders. Materials are told apart by identity (the same shared
// object), and carry a name that game data can show or match.
#include <string>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsMaterial {
public:
    PhysicsMaterial() = default;
    explicit PhysicsMaterial(std::string name_) : name(std::move(name_)) {}

    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;
};

}  // namespace engine
