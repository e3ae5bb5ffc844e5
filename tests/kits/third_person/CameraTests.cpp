// The third-person camera: following at the state's distance, blending to a new state, requests for
// the state it is in, walls between it and the target, its limits and the swing behind the target.
#include <gtest/gtest.h>

#include "ThirdPersonFixture.h"

namespace tptest {
namespace {

class CameraTest : public ThirdPersonTest {
protected:
    CameraTest() {
        BuildWorld();
        hero_ = MakeHero({0, 0.05f, 0}, HeroParts{.input = false});  // no input: the test picks the states
        camera_ = &MakeCamera(hero_.object->transform());
        vThirdPersonCameraState near("Default");
        near.defaultDistance = 3;
        near.height = 1.5f;
        near.right = 0;
        near.smooth = 0;
        vThirdPersonCameraState far("Far");
        far.defaultDistance = 8;
        far.height = 1.5f;
        far.right = 0;
        far.smooth = 0;
        camera_->CameraStateList.tpCameraStates = {near, far};
        StepPhysics(3);
    }

    // How far the camera is from its pivot above the hero.
    float LiveDistance() const {
        const Vector3 pivot = hero_.position() + Vector3::up * camera_->currentState.height;
        return Vector3::Distance(camera_->transform().position(), pivot);
    }

    Hero hero_;
    vThirdPersonCamera* camera_ = nullptr;
};

TEST_F(CameraTest, FollowsAtTheStateDistanceBehindTheTarget) {
    EXPECT_NEAR(LiveDistance(), 3.0f, 0.01f);
    EXPECT_LT(camera_->transform().position().z, hero_.position().z - 2.9f);
    hero_.controller->input = Vector3::forward;  // running along +z
    hero_.controller->UpdateMoveDirection(nullptr);
    StepPhysicsSeconds(1.0f);
    EXPECT_GT(hero_.position().z, 3.0f);
    EXPECT_NEAR(LiveDistance(), 3.0f, 0.1f);
    EXPECT_NEAR(camera_->transform().position().z, hero_.position().z - 3.0f, 0.1f);
}

TEST_F(CameraTest, ReachesANewStateDistanceAfterItsBlend) {
    EXPECT_TRUE(camera_->ChangeState("Far", true));
    StepPhysicsSeconds(0.1f);
    EXPECT_GT(camera_->distance, 3.2f);
    EXPECT_LT(camera_->distance, 7.0f);
    StepPhysicsSeconds(1.5f);
    EXPECT_NEAR(camera_->distance, 8.0f, 0.05f);
    EXPECT_NEAR(LiveDistance(), 8.0f, 0.05f);
    EXPECT_EQ(camera_->currentStateName, "Far");

    EXPECT_TRUE(camera_->ChangeState("Default", false));  // without blending: at once
    StepPhysics(1);
    EXPECT_NEAR(LiveDistance(), 3.0f, 0.01f);
}

TEST_F(CameraTest, ARepeatedRequestForTheCurrentStateChangesNothing) {
    camera_->ChangeState("Far", true);
    StepPhysicsSeconds(2.0f);
    camera_->lerpState.defaultDistance = 5;  // a preset written over the state
    camera_->ChangeState("Far", true);
    StepPhysicsSeconds(2.0f);
    EXPECT_NEAR(camera_->distance, 5.0f, 0.05f);

    // The same through the input's request, made every frame as abilities do.
    hero_.input = &hero_.object->AddComponent<vStandardInput>();
    hero_.input->ChangeCameraState("Far", true);
    StepPhysicsSeconds(1.0f);
    EXPECT_NEAR(camera_->distance, 5.0f, 0.05f);
    hero_.input->ResetCameraState();
    StepPhysicsSeconds(2.0f);
    EXPECT_EQ(camera_->currentStateName, "Default");
    EXPECT_NEAR(camera_->distance, 3.0f, 0.05f);
}

TEST_F(CameraTest, AnUnknownStateIsReportedOnceAndChangesNothing) {
    EXPECT_FALSE(camera_->ChangeState("Nowhere", true));
    EXPECT_FALSE(camera_->ChangeState("Nowhere", true));
    EXPECT_EQ(Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "ThirdPersonCamera: the camera has no state \"Nowhere\""));
    EXPECT_EQ(camera_->currentStateName, "Default");
    EXPECT_TRUE(camera_->ChangeState("far", false));  // a name that differs in case only is taken
    EXPECT_EQ(camera_->currentStateName, "Far");
}

TEST_F(CameraTest, AWallBehindTheTargetPullsTheCameraIn) {
    Destroy(*hero_.object);
    hero_ = MakeHero({0, 0.05f, kWallZ - 2}, HeroParts{.input = false});
    hero_.object->transform().SetRotation(Quaternion::Euler(0, 180, 0));  // facing away from the wall
    camera_->SetMainTarget(&hero_.object->transform());
    StepPhysics(3);
    EXPECT_LT(camera_->transform().position().z, kWallZ);
    EXPECT_LT(LiveDistance(), 2.0f);
    EXPECT_NEAR(camera_->distance, 3.0f, 0.01f);  // the state's distance is kept for when the way is clear
}

TEST_F(CameraTest, TurnsWithinTheStateLimitsAndLocksBehindTheTarget) {
    camera_->currentState.yMaxLimit = 30;
    camera_->lerpState.yMaxLimit = 30;
    camera_->RotateCamera(0, -100);  // mouse far down: pitch would pass the limit
    StepPhysics(1);
    EXPECT_EQ(camera_->mouseY, 30.0f);
    camera_->RotateCamera(30, 0);
    StepPhysics(1);
    EXPECT_EQ(camera_->mouseX, 30.0f * camera_->currentState.xMouseSensitivity);

    camera_->lockCamera = true;
    camera_->RotateCamera(10, 0);
    StepPhysics(1);
    EXPECT_NEAR(camera_->mouseX, 0.0f, 0.01f);  // held behind the hero, who faces +z
}

TEST_F(CameraTest, SwingsBehindTheTargetAfterTheDelay) {
    camera_->autoBehindTarget = true;
    camera_->behindTargetDelay = 0.5f;
    camera_->behindTargetSmoothRotation = 5;
    camera_->RotateCamera(30, 0);  // 90 degrees off
    StepPhysicsSeconds(0.4f);
    EXPECT_NEAR(camera_->mouseX, 90.0f, 0.5f);
    StepPhysicsSeconds(1.5f);
    EXPECT_NEAR(camera_->mouseX, 0.0f, 2.0f);
}

TEST_F(CameraTest, ALockTargetTurnsTheCameraTowardIt) {
    SceneObject& mark = Create("Mark");
    mark.transform().SetPosition({10, 1.5f, 0});  // to the right of the pivot, at its height
    camera_->SetLockTarget(&mark.transform(), 0, 5);
    StepPhysicsSeconds(2.0f);
    EXPECT_NEAR(camera_->mouseX, 90.0f, 3.0f);
    EXPECT_NEAR(camera_->mouseY, 0.0f, 3.0f);
    camera_->RemoveLockTarget();
    camera_->RotateCamera(-10, 0);
    StepPhysics(1);
    EXPECT_NEAR(camera_->mouseX, 90.0f - 10 * camera_->currentState.xMouseSensitivity, 3.0f);
}

}  // namespace
}  // namespace tptest
