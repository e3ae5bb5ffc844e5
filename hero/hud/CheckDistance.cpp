/*
 * Switches listed scene objects on and off by their distance to a tracked transform. Start takes
 * the hub's selected body and begins a routine that waits, then alternates a pass with a wait;
 * CheckDistanceAgain runs the same pass at once and leaves that routine alone. Each pass reads
 * `player` and `vehicles` afresh, so both may change between passes.
 */
#include "hero/hud/CheckDistance.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/DummyRobots.h"

void CheckDistance::OnCreate() { Instance = this; }

void CheckDistance::Start() {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    // Without a selected body, a `player` set earlier is kept.
    if (hub && hub->SelectedPlayer) player = &hub->SelectedPlayer->transform();
    if (!player && !vehicles.empty())
        engine::Log::Warning(
            "CheckDistance: there is no active body to measure from; the markers stay as they are until one is "
            "set.");
    StartDelay();
}

void CheckDistance::StartDelay() {
    // Without this stop, a second routine would run beside the first and double the passes.
    StopRoutine(check_);
    check_ = StartRoutine(CheckVehicleDistances(kFirstPassDelay));
}

// One routine from the first wait on: nothing is allocated once it runs.
engine::Routine CheckDistance::CheckVehicleDistances(float firstPass) {
    co_await engine::WaitSeconds(firstPass);
    for (;;) {
        Pass();
        // Read anew each round, so a changed interval counts from the next wait.
        co_await engine::WaitSeconds(checkInterval);
    }
}

void CheckDistance::Pass() {
    if (!player) return;
    const engine::Vector3 from = player->position();
    for (const engine::Ref<engine::SceneObject>& listed : vehicles) {
        engine::SceneObject* object = listed.get();
        if (!object) continue;  // gone from the scene
        // Hiding needs no marker and ignores PickedUp, while showing needs a marker with PickedUp
        // false. A picked-up marker in range is therefore switched neither way.
        if (engine::Vector3::Distance(from, object->transform().position()) > activationDistance) {
            DisableVehicle(*object);
        } else if (const DummyRobots* marker = object->GetComponent<DummyRobots>(); marker && !marker->PickedUp) {
            EnableVehicle(*object);
        }
    }
}

void CheckDistance::CheckDistanceAgain() { Pass(); }

void CheckDistance::EnableVehicle(engine::SceneObject& object) {
    if (!object.activeInHierarchy()) object.SetActive(true);
}

void CheckDistance::DisableVehicle(engine::SceneObject& object) {
    if (object.activeInHierarchy()) object.SetActive(false);
}

void CheckDistance::EnableAllVehicle() {
    for (const engine::Ref<engine::SceneObject>& listed : vehicles)
        if (engine::SceneObject* object = listed.get()) EnableVehicle(*object);
}

void CheckDistance::DisableAllVehicle() {
    for (const engine::Ref<engine::SceneObject>& listed : vehicles)
        if (engine::SceneObject* object = listed.get()) DisableVehicle(*object);
}
