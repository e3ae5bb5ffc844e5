// The character and input chains rebased on layers of another package, inserted the way the pack
// inserts its own: the kit's classes above a layer inherit its overrides, the layer can call the
// kit's own version, and an overload a layer adds hides none of the kit's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThirdPersonFixture.h"
#include "kits/third_person/character/vThirdPersonControllerImpl.h"
#include "kits/third_person/combat/vMeleeCombatInputImpl.h"
#include "kits/third_person/input/vThirdPersonInputImpl.h"

namespace tptest {

using Journal = std::vector<std::string>;

class LayerHealth : public vHealthController {
public:
    engine::Event<float> onChangeMaxHealth;
    void ChangeMaxHealth(int value) override {
        vHealthController::ChangeMaxHealth(value);
        onChangeMaxHealth.Invoke(static_cast<float>(value));
    }
};

class LayerCharacter : public vCharacter<LayerHealth> {};

class LayerMotor : public vThirdPersonMotor<LayerCharacter> {
    using Base = vThirdPersonMotor<LayerCharacter>;

public:
    Journal steps;
    int hits = 0;
    int yawTurns = 0;

    void TakeDamage(vDamage damage) override {
        ++hits;
        Base::TakeDamage(damage);
    }
    void CheckGround() override {
        steps.push_back("ground");
        Base::CheckGround();
    }
    void ControlCapsuleHeight() override {
        steps.push_back("capsule");
        Base::ControlCapsuleHeight();
    }
    void AirControl() override {
        steps.push_back("air");
        Base::AirControl();
    }
    // Overloads beside the kit's, as the pack adds them (no using-declaration on purpose).
    void RotateToDirection(Vector3, bool) { ++yawTurns; }
    bool CanExitCrouch(bool) { return false; }
};

class LayerAnimator : public vThirdPersonAnimator<LayerMotor> {
public:
    int deadAnimations = 0;
    void DeadAnimation() override {
        ++deadAnimations;
        vThirdPersonAnimator<LayerMotor>::DeadAnimation();
    }
};

class LayerController final : public vThirdPersonController<LayerAnimator> {
    ENGINE_COMPONENT(LayerController)
};

class LayerInput : public vThirdPersonInput<LayerController> {
public:
    int jumpPresses = 0;
    void JumpInput() override {
        if (jumpInput.GetButtonDown()) ++jumpPresses;
        vThirdPersonInput<LayerController>::JumpInput();
    }
};

class LayerMeleeInput final : public vMeleeCombatInput<LayerInput> {
    ENGINE_COMPONENT(LayerMeleeInput)
};

}  // namespace tptest

template class vCharacter<tptest::LayerHealth>;
template class vThirdPersonMotor<tptest::LayerCharacter>;
template class vThirdPersonAnimator<tptest::LayerMotor>;
template class vThirdPersonController<tptest::LayerAnimator>;
template class vThirdPersonInput<tptest::LayerController>;
template class vMeleeCombatInput<tptest::LayerInput>;

namespace tptest {
namespace {

class InsertedLayerTest : public ThirdPersonTest {
protected:
    InsertedLayerTest() {
        BuildWorld();
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Layered");
            object.transform().SetPosition({25, kLedgeHigh + 0.05f, -16});  // on the high ledge
            body_ = &object.AddComponent<RigidBody>();
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetCenter({0, 0.9f, 0});
            capsule.SetRadius(0.3f);
            capsule.SetHeight(1.8f);
            object.AddComponent<Animator>().SetController(MakeHeroAnimator());
            controller_ = &object.AddComponent<LayerController>();
            input_ = &object.AddComponent<LayerMeleeInput>();
        });
        StepPhysics(3);
    }

    RigidBody* body_ = nullptr;
    LayerController* controller_ = nullptr;
    LayerMeleeInput* input_ = nullptr;
};

TEST_F(InsertedLayerTest, TheLayerIsFoundAsItsOwnTypeAndItsOverridesRun) {
    EXPECT_EQ(controller_->gameObject().GetComponentInParent<LayerHealth>(), controller_);
    float raised = 0;
    controller_->onChangeMaxHealth.AddListener([&](float value) { raised = value; });
    controller_->ChangeMaxHealth(150);
    EXPECT_EQ(raised, 150.0f);
    EXPECT_EQ(controller_->MaxHealth(), 150.0f);

    controller_->steps.clear();
    StepPhysics(1);
    EXPECT_EQ(controller_->steps, (Journal{"ground", "capsule", "air"}));

    Tap("Jump");
    StepPhysics(2);
    EXPECT_EQ(input_->jumpPresses, 1);
    EXPECT_TRUE(controller_->isJumping);
}

TEST_F(InsertedLayerTest, TheKitsOwnCallsReachTheLayerAndItsOverloadsStayApart) {
    SetAxis("Horizontal", 1);  // turn right and walk off the ledge's side
    StepPhysicsSeconds(0.5f);
    EXPECT_NEAR(controller_->transform().eulerAngles().y, 90.0f, 3.0f);
    EXPECT_EQ(controller_->yawTurns, 0);  // the kit turned with its own overload
    for (int i = 0; i < 200 && !(controller_->transform().position().y < 0.1f && controller_->isGrounded); ++i)
        StepPhysics(1);
    SetAxis("Horizontal", 0);
    EXPECT_EQ(controller_->hits, 1);  // the fall damage went through the layer's TakeDamage
    EXPECT_LT(controller_->currentHealth, 100.0f);

    Tap("Crouch");
    StepPhysics(2);
    Tap("Crouch");  // the kit's head-room test, not the layer's refusing overload
    StepPhysics(2);
    EXPECT_FALSE(controller_->isCrouching);

    controller_->ChangeHealth(0);
    Step(2);
    EXPECT_GE(controller_->deadAnimations, 1);
}

}  // namespace
}  // namespace tptest
