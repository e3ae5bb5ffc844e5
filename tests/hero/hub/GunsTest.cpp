// The guns: a locked gun's offer with its picture; an open gun in hand with the shooting controls and,
// a second later, the camera over the shoulder; unequipping back to the melee controls; the state
// flags put right only when a gun was in hand; no shooting controls without an item manager.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/LogLevel.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/OfferPanel.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/inventory/vItemManager.h"
#include "scenes/world/OffersLayout.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

class HubGuns : public ::testing::Test, public HubRun {
protected:
    void SetUp() override {
        StartWorldHub(false);  // the recipe gives the hero its two built-in guns
    }
    // The gun's copy in the hero's hand (beside the hand's hit collider), or null.
    engine::SceneObject* InHand() {
        engine::Transform* hand = hero.object->transform().Find("RightHand");
        for (std::size_t i = 0; hand && i < hand->childCount(); ++i)
            if (hand->GetChild(i)->gameObject().name().rfind("Gun_", 0) == 0) return &hand->GetChild(i)->gameObject();
        return nullptr;
    }
    bool BuiltInGunsShown() const {
        for (const auto& gun : hero.powers->guns)
            if (!gun->activeSelf()) return false;
        return true;
    }
};

// A locked gun opens the gun offer, with the gun offer's code and its picture (ids without one keep the
// picture shown last); accepted, the gun is open for good and in hand.
TEST_F(HubGuns, ALockedGunOpensItsOfferWithItsPictureAndTheAcceptedOfferEquipsIt) {
    struct Case {
        int gun;
        int picture;  // of kGunPictures
    };
    for (const Case& c : {Case{12, 2}, Case{13, 2}, Case{16, 4}, Case{9, 4}, Case{11, 1}}) {
        SCOPED_TRACE(c.gun);
        hub->GunPrice[static_cast<std::size_t>(c.gun)] = 1;
        hub->GunRewardPannel->SetActive(false);
        hub->Equip_Gun(c.gun);
        EXPECT_TRUE(Shown(hub->GunRewardPannel));
        EXPECT_EQ(hub->RewardCount, 7);
        EXPECT_EQ(hub->GunCounter, c.gun);
        EXPECT_EQ(hub->GunRewardImage->sprite().name(), scenes::world::kGunPictures[static_cast<std::size_t>(c.picture)]);
    }
    EXPECT_EQ(InHand(), nullptr);
    hub->GunRewardPannel->GetComponent<OfferPanel>()->Accept();
    StepSeconds(1);
    EXPECT_FALSE(Shown(hub->GunRewardPannel));
    EXPECT_EQ(hub->GunPrice[11], 0);
    EXPECT_EQ(engine::Preferences::GetInt("GunPrice11"), 0);
    EXPECT_EQ(hub->EquippedGun(), 11);
    ASSERT_NE(InHand(), nullptr);
    EXPECT_EQ(InHand()->name(), "Gun_11");
}

// An open gun: 0.1 s later it is added and equipped, the HUD switches to the shooting controls, and 1 s
// later the camera is over the shoulder; unequipped, the melee controls, the built-in guns, the green
// crosshair, the stored camera and the flags come back.
TEST_F(HubGuns, AnOpenGunSwitchesToTheShootingControlsAndTheAimCameraAndUnequippingReverses) {
    vThirdPersonCamera& camera = *hub->_vThirdPersonCamera;
    hub->SpwanRobotBool = hub->BuffaloSpawnBool = true;
    hub->Unequip();  // unarmed: the bodies' flags stay
    EXPECT_TRUE(hub->SpwanRobotBool && hub->BuffaloSpawnBool);
    hub->weaponWheel->SetActive(true);
    hub->Equip_Gun(10);
    StepSeconds(0.15f);
    EXPECT_TRUE(hub->EquipGunBool && hub->GunBullets);
    EXPECT_EQ(hub->EquippedGun(), 10);
    EXPECT_TRUE(Shown(hub->PlayerShootingControls));
    EXPECT_FALSE(Shown(hub->PlayerMeleeControls));
    EXPECT_TRUE(Shown(hub->UnequipWeapnsButton));
    EXPECT_FALSE(Shown(hub->weaponWheel));
    EXPECT_FALSE(Shown(hub->MotorCycleSpwanButton));
    EXPECT_FALSE(hub->crosshairImage->gameObject().activeSelf());
    EXPECT_TRUE(hub->crosshairBool);
    EXPECT_TRUE(hero.powers->VehicleFocus);
    EXPECT_FALSE(hero.powers->guns[0]->activeSelf());
    StepSeconds(1);
    EXPECT_NE(InHand(), nullptr);
    EXPECT_FLOAT_EQ(camera.lerpState.defaultDistance, 4);
    EXPECT_FLOAT_EQ(camera.currentState.height, 2);
    EXPECT_FLOAT_EQ(camera.lerpState.right, 0.3f);
    EXPECT_FLOAT_EQ(camera.checkHeightRadius, 2);

    hub->UnequipWeapnsButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(hub->_vThirdPersonController->isSprinting);
    EXPECT_FALSE(hub->_vThirdPersonController->isStrafing);
    Step();
    EXPECT_FALSE(hub->EquipGunBool || hub->GunBullets);
    EXPECT_EQ(hub->EquippedGun(), -1);
    EXPECT_EQ(InHand(), nullptr);
    EXPECT_TRUE(Shown(hub->PlayerMeleeControls));
    EXPECT_FALSE(Shown(hub->PlayerShootingControls));
    EXPECT_TRUE(BuiltInGunsShown());
    EXPECT_TRUE(hub->crosshairImage->gameObject().activeSelf());
    EXPECT_EQ(hub->crosshairImage->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(hub->crosshairBool);
    EXPECT_FALSE(hero.powers->VehicleFocus);
    EXPECT_FALSE(hub->SpwanRobotBool || hub->BuffaloSpawnBool);
    EXPECT_FLOAT_EQ(camera.lerpState.defaultDistance, hub->Lerp_defaultDistance);
    EXPECT_FLOAT_EQ(camera.lerpState.right, hub->right);
}

// In a shooting mode the unequip button stays hidden; flying, unequipping releases "X"; the held gun's
// drop gives the power controller back; without an item manager no gun and no shooting controls.
TEST_F(HubGuns, TheModesFlightAndAMissingItemManagerChangeWhatAnEquipDoes) {
    hub->DuckShootingBool = true;
    hub->Equip_Gun(10);
    StepSeconds(0.2f);
    EXPECT_TRUE(hub->EquipGunBool);
    EXPECT_FALSE(Shown(hub->UnequipWeapnsButton));
    hub->DuckShootingBool = false;

    hub->Flying = true;
    engine::VirtualInput::SetButtonDown("X");
    Step();
    hub->UnquipWeapons_Reference();
    EXPECT_FLOAT_EQ(hub->_vThirdPersonCamera->currentState.height, 1);
    EXPECT_FLOAT_EQ(hub->_vThirdPersonCamera->lerpState.right, 0.1f);
    Step();
    EXPECT_FALSE(engine::VirtualInput::GetButton("X"));
    hub->Flying = false;

    hub->Equip_Gun(10);
    StepSeconds(0.2f);
    hero.powers->SetEnabled(false);
    hub->DropHeldGun();
    EXPECT_FALSE(hub->EquipGunBool);
    EXPECT_TRUE(hero.powers->enabled());
    EXPECT_TRUE(Shown(hub->PlayerMeleeControls));
    EXPECT_FALSE(Shown(hub->PlayerShootingControls));

    hub->itemManager.Reset();
    hub->Equip_Gun(10);
    StepSeconds(0.2f);
    EXPECT_FALSE(hub->EquipGunBool);
    EXPECT_FALSE(Shown(hub->PlayerShootingControls));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "The vItemManager component is missing on the active body; gun 10 "
                                                  "is not equipped: HeroPlayerSkinsHandler"));
}

}  // namespace
