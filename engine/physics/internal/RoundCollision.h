#pragma once
// Contacts of capsules with boxes, and of capsules and spheres with triangle meshes, in closed form.
// A capsule is a segment grown by its radius and a sphere a point, so a contact is where that core
// comes nearest the target's: Bullet's own way asks an iterative distance test of every such pair,
// and of every triangle under a capsule, for the same points, normals and depths. Left to Bullet's
// iterative test, as before: a core that reaches the target's (a body pushed deep into it), and a
// capsule lying along a box's face, where a whole stretch of its segment is as near and Bullet keeps
// the points of its choosing. A box against a mesh's triangles is found the same way, from its core
// (the box shrunk by its margin): where Bullet's test would find one of many as near points (a face
// lying on the triangle), this takes the first nearest corner. A triangle whose plane cuts the box's
// core is left to Bullet's test. Registered with a dispatcher, these take over those pairs for as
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
