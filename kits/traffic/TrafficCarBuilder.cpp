/*
 * Assembles a traffic car's object tree and hands back its vehicle component, whose length is
 * taken from the spec's z size.
 */
#include "kits/traffic/TrafficCarBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/traffic/TrafficVehicle.h"

TrafficVehicle& BuildTrafficCar(engine::SceneObject& root, const TrafficCarSpec& spec) {
    root.SetTag(kTrafficCarTag);
    auto& body = root.AddComponent<engine::RigidBody>();
    body.SetMass(spec.mass);
    // The traffic sets the car's transform itself, so forces must not move it meanwhile.
    body.SetIsKinematic(true);
    auto& vehicle = root.AddComponent<TrafficVehicle>();
    vehicle.length = spec.size.z;
    engine::SceneObject& model = root.world().CreateObject("Model", &root.transform());
    model.SetTag(kTrafficCarTag);
    engine::SceneObject& shell = root.world().CreateObject("Shell", &model.transform());
    shell.SetTag(kTrafficCarTag);
    auto& box = shell.AddComponent<engine::BoxCollider>();
    box.SetSize(spec.size);
    // Raised by half the height, so a 1.5 m box spans 0 to 1.5 m above the road.
    box.SetCenter({0.0f, spec.size.y * 0.5f, 0.0f});
    return vehicle;
}
