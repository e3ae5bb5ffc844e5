// The tour's powers: the punch-follow at the yard's guard, the laser on a passing traffic car and the
// sprint by the on-screen stick.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/PalomirJoystick.h"
#include "kits/outline/Outline.h"

namespace scenarios {

// The guard under the crosshair is outlined and the crosshair red; the punch-follow flies the hero to it
// and strikes, spending a charge, and the combo's end gives the controls back. Turned to the road, the
// laser wrecks a passing car, which leaves the road for its explosion, and the traffic fills up again.
// Held fully forward, the stick starts the sprint and pushes the hero on; let go, both stop.
void CheckPowers(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    SuperHero_CharacterController* powers = SuperHero_CharacterController::instance.get();
    engine::SceneObject* guard = run.world().Find("YardGuard");
    ASSERT_TRUE(hub && powers && guard);
    const int charges = hub->PunchFollowCounter;
    const auto* outline = guard->GetComponent<Outline>();
    run.ExpectBy(1.5, "the guard targeted, outlined, the crosshair red", [&] {
        return powers->currentTarget.get() == guard && outline && outline->enabled() &&
               hub->crosshairImage->color() == engine::Color(1, 0, 0, 1);
    });
    const auto near = [&] {
        return (run.Hero().transform().position() - guard->transform().position()).magnitude() < 2;
    };
    run.ExpectBy(3, "the hero flown to the guard, striking", [&] { return powers->PunchAttackBool && near(); });
    run.ExpectBy(4.5, "the strike spent a punch-follow charge", [&] { return hub->PunchFollowCounter == charges - 1; });
    EXPECT_EQ(powers->index, 1);  // the next move of the combo
    run.ExpectBy(5, "the combo over, the controls back",
                 [&] { return !powers->PunchAttackBool && powers->_vThirdPersonController->enabled(); });

    run.ExpectBy(14, "a traffic car wrecked by the laser, its explosion in its place",
                 [&] { return run.Described()["traffic"]["wrecked"] >= 1 && powers->heldVehicle; });
    run.ExpectBy(17.5, "the laser let go, the explosion gone: it holds the offers up no longer",
                 [&] { return !powers->heldVehicle; });

    PalomirJoystick* stick = PalomirJoystick::Instance.get();
    ASSERT_NE(stick, nullptr);
    run.ExpectBy(18.8, "the stick's sprint, pushing the hero on", [&] {
        return stick->RunBool && powers->attackbool && engine::VirtualInput::GetAxis("Vertical") == 1 &&
               run.Described()["body"]["action"] == "Sprint";
    });
    run.ExpectBy(19.6, "let go: the sprint over, the stick and its axes at rest", [&] {
        return !stick->RunBool && !powers->attackbool && engine::VirtualInput::GetAxis("Vertical") == 0 &&
               engine::VirtualInput::GetAxis("Horizontal") == 0;
    });
    run.ExpectBy(20, "the traffic full again", [&] { return run.Described()["traffic"]["cars"] == 40; });
    EXPECT_EQ(run.Described()["hub"]["charges"][5], charges - 1);
}

}  // namespace scenarios
