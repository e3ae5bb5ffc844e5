// The car camera: behind its target at the third-person distance and height, swinging round after a
// turning car, turned about the car by the player only when orbiting is on, watching from the
// roadside in the cinematic mode, and standing still without a target.
#include <gtest/gtest.h>

#include "CarFixture.h"
#include "engine/render/Camera.h"
#include "kits/car_physics/XVB_CarCamera.h"

namespace cartest {
namespace {

class CarCamera : public CarTest {
protected:
    CarCamera() {
        BuildRoad();
        car = &BuildCar();
        SceneObject& rig = Create("XVB_Camera");
        rig.AddComponent<Camera>();
        camera = &rig.AddComponent<XVB_CarCamera>();
        camera->SetTarget(&car->transform());
        StepSeconds(0.5);
    }
    Vector3 CameraPosition() const { return camera->transform().position(); }
    // Where the third-person camera stands with the car heading along `heading`.
    Vector3 Behind(const Vector3& heading) const {
        return Position(*car) - heading * camera->tpsDistance + Vector3::up * camera->tpsHeight;
    }
    // Degrees between the camera's view on the ground and the way to the car.
    float LookOff() const {
        const Vector3 toCar = Vector3::ProjectOnPlane(Position(*car) - CameraPosition(), Vector3::up);
        return Vector3::Angle(Vector3::ProjectOnPlane(camera->transform().forward(), Vector3::up), toCar);
    }

    XVB_CarController* car = nullptr;
    XVB_CarCamera* camera = nullptr;
};

TEST_F(CarCamera, FollowsBehindAtTheThirdPersonDistanceAndHeightAndSwingsRoundAfterATurn) {
    EXPECT_LT(Vector3::Distance(CameraPosition(), Behind(Vector3::forward)), 0.01f);
    EXPECT_LT(LookOff(), 0.5f);

    camera->tpsDistance = 10;  // as a car's camera settings write them
    camera->tpsHeight = 3;
    Pedals(0.4f, 0, 1);
    StepSeconds(2.5);
    const Vector3 heading = Vector3::ProjectOnPlane(car->transform().forward(), Vector3::up).normalized();
    EXPECT_GT(Vector3::Angle(heading, Vector3::forward), 30.0f);
    EXPECT_GT(Vector3::Distance(CameraPosition(), Behind(heading)), 1.0f);  // still swinging round
    Pedals(0, 1, 0);
    StepSeconds(3);
    const Vector3 stopped = Vector3::ProjectOnPlane(car->transform().forward(), Vector3::up).normalized();
    EXPECT_LT(Vector3::Distance(CameraPosition(), Behind(stopped)), 0.1f);
    EXPECT_LT(LookOff(), 0.5f);
}

TEST_F(CarCamera, ThePlayerTurnsItAboutTheCarOnlyWhileOrbitingIsOnAndItSwingsBackAfterTheDelay) {
    for (const bool orbit : {false, true}) {
        SCOPED_TRACE(orbit);
        camera->useOrbitInTPS = orbit;
        SetAxis(XVB_InputNames::OrbitX, 90);  // one read of a quarter turn
        Step();
        SetAxis(XVB_InputNames::OrbitX, 0);
        StepSeconds(0.5);
        const Vector3 expected = orbit ? Behind(Vector3::right) : Behind(Vector3::forward);
        EXPECT_LT(Vector3::Distance(CameraPosition(), expected), 0.05f);
        EXPECT_LT(LookOff(), 0.5f);
        StepSeconds(camera->tpsOrbitResetDelay + 2);
        EXPECT_LT(Vector3::Distance(CameraPosition(), Behind(Vector3::forward)), 0.05f);
    }
}

TEST_F(CarCamera, CinematicItWatchesFromTheRoadsideAndMovesAheadWhenTheCarIsFar) {
    camera->ChangeCamera(XVB_CarCamera::CameraMode::Cinematic);
    Step();
    const Vector3 spot = CameraPosition();
    EXPECT_GT(spot.z, Position(*car).z + 10);  // ahead of the car, beside its way
    EXPECT_GT(spot.x, 3.0f);
    Pedals(1, 0);
    StepSeconds(3);
    EXPECT_LT(Vector3::Distance(CameraPosition(), spot), 1e-3f);
    EXPECT_LT(LookOff(), 0.5f);
    int moves = 0;
    for (Vector3 last = CameraPosition(); Time::time() < 12; Step()) {
        EXPECT_LE(Vector3::Distance(CameraPosition(), Position(*car)), camera->cinematicDistance + 1);
        if (Vector3::Distance(CameraPosition(), last) < 1e-3f) continue;
        ++moves;
        EXPECT_GT(CameraPosition().z, Position(*car).z + 10);  // on ahead again
        last = CameraPosition();
    }
    EXPECT_GE(moves, 1);

    camera->ChangeCamera(XVB_CarCamera::CameraMode::TPS);
    Step();
    EXPECT_LT(Vector3::Distance(CameraPosition(), Behind(Vector3::forward)), 0.3f);
}

TEST_F(CarCamera, WithoutATargetItStaysWhereItIsAndANewTargetPlacesItAtOnce) {
    camera->RemoveTarget();
    EXPECT_EQ(camera->target(), nullptr);
    const Vector3 left = CameraPosition();
    Pedals(1, 0);
    StepSeconds(2);
    EXPECT_LT(Vector3::Distance(CameraPosition(), left), 1e-4f);

    XVB_CarController& other = BuildCar("Other", {10, 0, 0});
    other.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    camera->SetTarget(&other.transform());
    Step();
    EXPECT_LT(Vector3::Distance(CameraPosition(), Position(other) - Vector3::right * camera->tpsDistance +
                                                      Vector3::up * camera->tpsHeight),
              0.05f);

    Destroy(other.gameObject());  // a target that goes is dropped
    Step();
    EXPECT_EQ(camera->target(), nullptr);
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace cartest
