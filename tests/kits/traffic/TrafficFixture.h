#pragma once
// Tiny road networks with the kit's own cars: a traffic manager, a car template built by the kit's
// recipe, and a follow target to move about.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/testing/EngineTest.h"
#include "kits/traffic/RoadNetwork.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficVehicle.h"

namespace traffictest {

using namespace engine;

struct Settings {
    int count = 1;
    float minDistanceToAdd = 0;
    float distanceToRemove = 1000;
    Vector3 target{};
};

class TrafficTest : public engine::testing::EngineTest {
protected:
    // Junctions at the points, roads between the pairs of their indexes, 10 m/s each.
    TrafficManager& BuildTraffic(std::initializer_list<Vector3> junctions,
                                 std::initializer_list<std::pair<int, int>> roads, const Settings& settings) {
        Build([&](World& world) {
            target = &world.CreateObject("Target");
            target->transform().SetPosition(settings.target);
            SceneObject& templates = world.CreateObject("Templates");
            SceneObject& car = world.CreateObject("TrafficCar", &templates.transform());
            BuildTrafficCar(car);
            templates.SetActive(false);
            auto& traffic = world.CreateObject("Traffic").AddComponent<TrafficManager>();
            for (const Vector3& junction : junctions) traffic.roads.AddJunction(junction);
            for (auto [from, to] : roads) traffic.roads.AddRoad(from, to, 10);
            traffic.roads.Build();
            traffic.vehicleTemplates = {&car};
            traffic.player = &target->transform();
            traffic.vehicleCount = settings.count;
            traffic.minDistanceToAdd = settings.minDistanceToAdd;
            traffic.distanceToRemove = settings.distanceToRemove;
            manager = &traffic;
        });
        return *manager;
    }
    // A straight two-way road along +z from the origin, a dead end at each end.
    TrafficManager& BuildRoad(float length, const Settings& settings) {
        return BuildTraffic({Vector3::zero, {0, 0, length}}, {{0, 1}}, settings);
    }

    // The cars the traffic has made so far, in the order it made them.
    std::vector<SceneObject*> Cars() const {
        std::vector<SceneObject*> cars;
        Transform& holder = manager->transform();
        for (std::size_t i = 0; i < holder.childCount(); ++i) cars.push_back(&holder.GetChild(i)->gameObject());
        return cars;
    }
    static Vector3 At(const SceneObject* car) { return car->transform().position(); }
    static float GroundDistance(const Vector3& a, const Vector3& b) {
        return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }

    TrafficManager* manager = nullptr;
    SceneObject* target = nullptr;
};

}  // namespace traffictest
