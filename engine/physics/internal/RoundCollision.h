#pragma once
// Contacts of capsules and spheres with triangle meshes, in closed form. A capsule is a segment
// grown by its radius and a sphere a point, so a contact is where that core comes nearest a
// triangle: Bullet's own way asks an iterative distance test of every triangle under a capsule for
// the same points, normals and depths. Only a core that reaches a triangle (a body pushed deep into
// the mesh) is left to Bullet's iterative test, as before. (Capsules against boxes stay with
// Bullet: a capsule along a box's face has a whole segment of closest points, and the characters'
// wall runs hold to the points Bullet keeps there.) Registered with a dispatcher, these take over those pairs for as
// long as they live.
#include <memory>

class btCollisionDispatcher;

namespace engine::detail {

class RoundContacts {
public:
    explicit RoundContacts(btCollisionDispatcher& dispatcher);
    ~RoundContacts();
    RoundContacts(const RoundContacts&) = delete;
    RoundContacts& operator=(const RoundContacts&) = delete;

private:
    struct Create;
    std::unique_ptr<Create> create_;
};

}  // namespace engine::detail
