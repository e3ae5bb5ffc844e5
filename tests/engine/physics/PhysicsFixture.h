/*
 * Builds test scenes from one-line calls. Each shape helper gets an object from At, adds one
 * collider to it, sizes it and returns the collider, so a test reaches the object again through
 * gameObject(). A shape has no body until a test hands its object to Body, which adds one with
 * gravity off unless asked for.
 */
#pragma once
// Small scenes for the physics tests: shapes by name, bodies, and stepping by physics steps.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineTest.h"

namespace physicstest {

using namespace engine;

class PhysicsTest : public engine::testing::EngineTest {
protected:
    // Position and layer are set before the shape helpers add their collider, so the collider
    // joins an object that already stands in its place and on its layer.
    SceneObject& At(const std::string& name, const Vector3& position, int layer = 0) {
        SceneObject& object = Create(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    BoxCollider& Box(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
        auto& box = At(name, position, layer).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    SphereCollider& Sphere(const std::string& name, const Vector3& position, float radius, int layer = 0) {
        auto& sphere = At(name, position, layer).AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    CapsuleCollider& Capsule(const std::string& name, const Vector3& position, float radius, float height) {
        auto& capsule = At(name, position).AddComponent<CapsuleCollider>();
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
        return capsule;
    }
    // A square of floor facing up, `half` metres each way from the centre.
    MeshCollider& Floor(const std::string& name, const Vector3& center, float half) {
        auto& mesh = At(name, center).AddComponent<MeshCollider>();
        // The corner order makes both triangles face +y: for the first, (0, 0, 2h) cross (2h, 0,
        // 2h) points up. Reversing it would turn the floor over, and rays from above would meet
        // its back.
        mesh.SetMesh({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, {0, 1, 2, 0, 2, 3});
        return mesh;
    }
    RigidBody& Body(SceneObject& object, float mass = 1.0f, bool gravity = false) {
        auto& body = object.AddComponent<RigidBody>();
        body.SetMass(mass);
        body.SetUseGravity(gravity);
        body.SetAngularDrag(0.0f);
        return body;
    }
};

}  // namespace physicstest
