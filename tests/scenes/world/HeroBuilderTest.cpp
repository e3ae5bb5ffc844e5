// The hero recipe adds exactly the abilities its set names: a fixture that names one ability gets that
// component and none of the others, and the game's set gets every one.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkLandingRoll.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/lockon/zkLockOn.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/HeroBuilder.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace {

using scenes::world::HeroAbilities;
using scenes::world::HeroAbility;

// Ties an ability of the set to a probe for the component that stands for it.
struct AbilityComponent {
    HeroAbility ability;
    const char* name;
    // A plain function pointer, so that probes for unrelated component types fit in one table;
    // each row fills it with its own instance of Has.
    bool (*on)(const engine::SceneObject&);
};

// The component type is fixed at compile time, which gives all instances the same signature, as
// the table needs.
template <class Component>
bool Has(const engine::SceneObject& hero) {
    return hero.GetComponent<Component>() != nullptr;
}

// The order of the rows counts: BuiltAbilities reports in this order and the test compares vectors
// element by element. A new ability needs a row here, or the test doesn't look for its component.
const AbilityComponent kAbilityComponents[] = {
    {HeroAbility::Ladder, "ladder", Has<zkLadderAction>},
    {HeroAbility::FreeClimb, "free climb", Has<zkFreeClimb>},
    {HeroAbility::SoftFlying, "soft flying", Has<zkSoftFlying>},
    {HeroAbility::GrapplingHook, "grappling hook", Has<zkGrapplingHook>},
    {HeroAbility::GrapplingRope, "grappling rope", Has<zkGrapplingRope>},
    {HeroAbility::WallRun, "wall run", Has<zkWallRun>},
    {HeroAbility::LandingRoll, "landing roll", Has<zkLandingRoll>},
    {HeroAbility::MultiJump, "multi jump", Has<zkMultiJump>},
    {HeroAbility::Swimming, "swimming", Has<zkSwimming>},
    {HeroAbility::MotorcycleRider, "motorcycle rider", Has<zkMotorcycleRider>},
    {HeroAbility::LockOn, "lock-on", Has<zkLockOn>},
    {HeroAbility::VehicleRider, "vehicle rider", Has<zkVehicleRider>},
};

// Each call of BuiltAbilities builds one more hero in the test's world and inspects that one
// through the pointer the recipe returned, so the heroes built earlier in the same test don't
// affect the answer.
class HeroRecipeTest : public engine::testing::EngineTest {
protected:
    // The components of the hero's own abilities that a hero built with `abilities` carries.
    std::vector<HeroAbility> BuiltAbilities(HeroAbilities abilities) {
        scenes::world::HeroOptions options;
        // Weapons and camera are left out, so the hero is built with the abilities as the one
        // thing that varies between calls.
        options.weapons = options.camera = false;
        options.abilities = abilities;
        engine::SceneObject* hero = nullptr;
        // The callback fills `hero` by reference, and the loop below dereferences it, so the build
        // has to be complete when Build returns.
        Build([&](engine::World& world) { hero = scenes::world::BuildHero(world, options).object; });
        std::vector<HeroAbility> built;
        for (const AbilityComponent& component : kAbilityComponents)
            if (component.on(*hero)) built.push_back(component.ability);
        return built;
    }
};

// Tries each ability alone, then none, all and a pair. Equality of the whole vector catches both a
// missing component and one that came along unasked.
TEST_F(HeroRecipeTest, EachAbilityIsAddedExactlyWhenTheSetNamesIt) {
    for (const AbilityComponent& component : kAbilityComponents) {
        SCOPED_TRACE(component.name);
        EXPECT_EQ(BuiltAbilities(component.ability), std::vector{component.ability});
    }
    EXPECT_TRUE(BuiltAbilities(scenes::world::kNoAbilities).empty());
    // Gathered from the table rather than written out, so it has the same order as the result and
    // grows with the rows.
    std::vector<HeroAbility> every;
    for (const AbilityComponent& component : kAbilityComponents) every.push_back(component.ability);
    EXPECT_EQ(BuiltAbilities(scenes::world::kGameAbilities), every);
    // The expected pair follows the table, not the order in the expression: soft flying is the
    // third row and landing roll the seventh, so soft flying comes first even if the operands are
    // swapped.
    EXPECT_EQ(BuiltAbilities(HeroAbility::SoftFlying | HeroAbility::LandingRoll),
              (std::vector{HeroAbility::SoftFlying, HeroAbility::LandingRoll}));
}

}  // namespace
