// The hub's power buttons: with no charge left each opens its recharge offer, with one it uses its
// power; a use spends a charge down to 0 and no further; choosing a power shows its button alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/LogLevel.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

// Pointers to members pair a button with the charge it spends, so one loop can press every button
// and set its charge directly on the hub.
struct Power {
    void (Hub::*button)();
    int Hub::*charge;
    const char* key;
};
// The order is part of the test: a row's index must equal the index the hub reports for that
// power, and it also picks the sprite. The branches for 4 (throw-vehicle) and 5 (punch-follow)
// rely on it too.
constexpr Power kPowers[] = {
    {&Hub::ApplyForwardForceToNearbyVehiclesButton, &Hub::ThunderClapCounter, "ThunderClapCounter"},
    {&Hub::ForceAppliedUpwardDirectionButton, &Hub::AtomicRushCounter, "AtomicRushCounter"},
    {&Hub::ApplyForForceToNearbyVehiclesButton, &Hub::AreaRageCounter, "AreaRageCounter"},
    {&Hub::PickUpStone, &Hub::ThrowStoneCounter, "ThrowStoneCounter"},
    {&Hub::PicVehicleFollow, &Hub::ThrowVehicleCounter, "ThrowVehicleCounter"},
    {&Hub::PunchBoolFollow, &Hub::PunchFollowCounter, "PunchFollowCounter"},
};

class PowerButtons : public HubRun, public ::testing::Test {
protected:
    // Call this first in a test: it creates the hub and sets powers_, which is null until then.
    Hub& Start(bool services = false) {
        Hub& hub = StartHub(services);
        hub.AbilitiesRecountPannel = &Create("AbilitiesRecountPannel");
        // Hidden from the start, so a panel seen later was opened by a press.
        hub.AbilitiesRecountPannel->SetActive(false);
        hub.AbiltiesRecountImage = &Create("AbiltiesRecountImage").AddComponent<engine::Image>();
        for (int i = 0; i < 6; ++i) {
            hub.AbiltiesSprite.push_back(engine::Sprite::Create("Power" + std::to_string(i)));
            hub._AbilitiesButon.AbilititesButtons.emplace_back(&Create("Power_" + std::to_string(i)));
        }
        powers_ = &Create("Hero").AddComponent<SuperHero_CharacterController>();
        // The throw-vehicle and the punch-follow fly to this target.
        powers_->currentTarget = &Create("Target");
        hub._SuperHeroController = powers_;
        return hub;
    }
    SuperHero_CharacterController* powers_ = nullptr;
};

TEST_F(PowerButtons, WithNoChargeEachButtonOffersItsRechargeAndWithOneItUsesItsPower) {
    Hub& hub = Start();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Power& power = kPowers[i];
        hub.*power.charge = 0;
        // An earlier row leaves 6 here; without the reset a later button that set nothing would
        // still pass.
        hub.RewardCount = 0;
        hub.AbilitiesRecountPannel->SetActive(false);
        (hub.*power.button)();
        EXPECT_TRUE(Shown(hub.AbilitiesRecountPannel));
        // The reward code is 6 for every power; AbiltitesRecount tells which one is to be
        // recharged.
        EXPECT_EQ(hub.RewardCount, 6);
        EXPECT_EQ(hub.AbiltitesRecount, i);
        EXPECT_EQ(hub.AbilityCounter, i);
        EXPECT_EQ(hub.AbiltiesRecountImage->sprite(), hub.AbiltiesSprite[i]);

        hub.*power.charge = 1;
        hub.AbilitiesRecountPannel->SetActive(false);
        // Drops what the press without a charge logged, so the loop below reads only the messages
        // of the charged press.
        log().Clear();
        (hub.*power.button)();
        EXPECT_FALSE(Shown(hub.AbilitiesRecountPannel));
        // A hidden panel alone does not prove that the power was there to use, so the log is
        // searched as well.
        for (const auto& line : log().entries())
            EXPECT_EQ(line.message.find("cannot be used yet"), std::string::npos) << "every power is there";
        // The pick is cancelled and a new target set before row 5, so the punch-follow does not
        // start during the vehicle's flight.
        if (i == 4) {
            EXPECT_TRUE(powers_->PickVehicleBool) << "the throw-vehicle flies to the target";
            powers_->CancelVehiclePick();
            powers_->currentTarget = &Create("Target");
        }
        if (i == 5) {
            EXPECT_TRUE(powers_->PunchAttackBool) << "the punch-follow flies to the target";
        }
    }
}

TEST_F(PowerButtons, AUseSpendsAChargeStoresItAndShowsItButNeverGoesBelow0) {
    Hub& hub = Start();
    hub.PunchFollowText = &Create("PunchFollowText").AddComponent<engine::Text>();
    hub.PunchFollowCounter = 1;
    // Two uses from one charge: the first takes 1 to 0, the second finds 0 and must leave 0, not
    // -1.
    for (const int left : {0, 0}) {
        hub.SpendCharge(5);
        EXPECT_EQ(hub.PunchFollowCounter, left);
        // The default of -1 tells a key that was never stored from a stored 0.
        EXPECT_EQ(engine::Preferences::GetInt("PunchFollowCounter", -1), left);
        EXPECT_EQ(hub.PunchFollowText->text(), std::to_string(left));
    }
}

TEST_F(PowerButtons, ChoosingAPowerShowsItsButtonAloneAndSetsTheUnlockOffer) {
    Hub& hub = Start();
    hub.AbiltiesImage = &Create("AbiltiesImage").AddComponent<engine::Image>();
    hub.PlayerAbilitiesPannel = &Create("PlayerAbilitiesPannel");
    hub.AbiltitesScroller(4);
    // Comparing with i == 4 checks both sides: button 4 is shown and the other five are hidden.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(hub._AbilitiesButon.AbilititesButtons[i]), i == 4) << i;
    EXPECT_EQ(hub.AbilityCounter, 4);
    EXPECT_EQ(hub.RewardCount, 5);
    EXPECT_EQ(hub.AbiltiesImage->sprite(), hub.AbiltiesSprite[4]);
    EXPECT_FALSE(Shown(hub.PlayerAbilitiesPannel));
}

// A press reports its own button: the pressed power's index, used or offered for recharge.
TEST_F(PowerButtons, APressReportsThePressedPowersIndex) {
    Hub& hub = Start(true);
    // Index 1 matches neither press below, so a report built from the earlier choice would miss
    // both expected names.
    hub.AbilityCounter = 1;  // the last chosen is another
    // Without a charge this press takes the recharge path, while the punch-follow below has one
    // and takes the use path; both must report.
    hub.ThrowStoneCounter = 0;
    hub.PickUpStone();
    hub.PunchFollowCounter = 1;
    hub.PunchBoolFollow();
    StepSeconds(0.1);
    // The suffix is the power's row in kPowers, 3 for the stone and 5 for the punch-follow. A
    // count of exactly 1 also catches a press reported twice.
    EXPECT_EQ(Calls("analytics", "LogEvent", "FB_AbilititesButton3"), 1);
    EXPECT_EQ(Calls("analytics", "LogEvent", "FB_AbilititesButton5"), 1);
}

}  // namespace
