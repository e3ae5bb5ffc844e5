/*
 * Makes the world's tram rideable: it hangs the rider, a camera and the step-off point on the
 * tram, adds the enter and exit buttons and sets up the stop's trigger zone. The hub receives a
 * pointer to each of these except the zone, and the buttons call its EnterTram and ExitTram. The
 * tram must already be in the world; without one nothing is built and the hub's tram fields stay
 * as they were.
 */
#include "scenes/world/TramBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/CheckDistance.h"
#include "hero/hud/DummyRobots.h"
#include "modes/rides/TramNavMeshMovement.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/TramLayout.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

constexpr menu::Place kEnter{"TramEnter", 0.85f, 0.3f, 180, 110};
constexpr menu::Place kExit{"TramExit", 0.85f, 0.85f, 180, 110};

// The offset is in the tram's own space, so the object keeps its place on the tram as the tram
// moves and turns.
SceneObject& OnTheTram(World& world, const char* name, SceneObject& tram, const engine::Vector3& at) {
    SceneObject& object = world.CreateObject(name, &tram.transform());
    object.transform().SetLocalPosition(at);
    return object;
}

// Hidden from the start; the hub keeps the returned object so that it can be shown later.
SceneObject& Button(World& world, const menu::Place& place, SceneObject& canvas, Hub& hub, void (Hub::*call)()) {
    engine::Button& button = menu::AddButton(world, place, canvas.transform());
    button.onClick.AddListener(&hub, call);
    button.gameObject().SetActive(false);
    return button.gameObject();
}

void BuildStop(World& world, Hub& hub) {
    SceneObject& zone = world.CreateObject("TramStopZone");
    zone.SetTag("Robot");
    zone.SetLayer(kOfferZoneLayer);
    // The box is centred on its object, so the zone is lifted by half its height to stand on the
    // stop: a height of 3 would put the centre 1.5 above it.
    zone.transform().SetPosition(kTramStop + engine::Vector3{0, kTramStopSize.y * 0.5f, 0});
    auto& trigger = zone.AddComponent<engine::BoxCollider>();
    trigger.SetSize(kTramStopSize);
    trigger.SetIsTrigger(true);
    // The flag marks this DummyRobots as the tram's, since the zone carries the general tag
    // "Robot".
    zone.AddComponent<DummyRobots>().TramBool = true;
    // The distance markers are optional: without them the stop works as a zone but is not listed
    // among the vehicles.
    if (CheckDistance* markers = hub._CheckDistance.get()) markers->vehicles.emplace_back(&zone);
}

}  // namespace

void BuildTramRide(World& world, Hub& hub) {
    auto* line = world.FindObjectOfType<TramNavMeshMovement>(true);
    if (!line) {
        engine::Log::Warning("The tram ride: the world has no tram; its stop and buttons are left out.");
        return;
    }
    SceneObject& tram = line->gameObject();
    hub.Tram = &tram;
    hub.TramBoy = &OnTheTram(world, "TramBoy", tram, kTramSeat);
    SceneObject& camera = OnTheTram(world, "TramCamera", tram, kTramCameraAt);
    camera.AddComponent<engine::Camera>();
    // LookAt is given a world point, while the seat is an offset on the tram, hence the
    // conversion. The camera has to be in position first; as a child of the tram it then keeps
    // this view during the ride.
    camera.transform().LookAt(tram.transform().TransformPoint(kTramSeat));
    hub.TramCamera = &camera;
    hub.TramExitPosition = &OnTheTram(world, "TramExitPosition", tram, kTramStepOff);
    // The rider and the camera start off, so no rider is seen and the view is not taken over
    // before the ride.
    hub.TramBoy->SetActive(false);
    camera.SetActive(false);
    SceneObject& canvas = menu::ScreenCanvas(world, "TramCanvas");
    hub.TramEnter = &Button(world, kEnter, canvas, hub, &Hub::EnterTram);
    hub.TramExit = &Button(world, kExit, canvas, hub, &Hub::ExitTram);
    BuildStop(world, hub);
}

}  // namespace scenes::world
