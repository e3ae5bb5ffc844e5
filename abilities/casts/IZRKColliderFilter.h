#pragma once
// Lets the owner of a physics query object reject colliders: true means "not this one".
namespace engine {
class Collider;
}

class IZRKColliderFilter {
public:
    virtual ~IZRKColliderFilter() = default;
    virtual bool FilterCollider(engine::Collider& collider) = 0;
};
