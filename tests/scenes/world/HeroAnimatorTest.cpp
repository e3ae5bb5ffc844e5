// The hero's animator controller holds the vocabulary every layer of the hero declares (the kit's
// animator layer and character, the pack, each ability), with the declared types, and holds or
// branches on nothing that no layer declares: a renamed parameter or state fails here, not silently
// in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "abilities/core/FreeClimbAnimator.h"
#include "abilities/core/LandingRollAnimator.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/flying/SoftFlyingAnimator.h"
#include "abilities/grappling/GrapplingAnimator.h"
#include "abilities/swimming/SwimmingAnimator.h"
#include "abilities/wallrun/WallRunAnimator.h"
#include "engine/animation/AnimatorController.h"
#include "hero/controller/HeroPowersAnimator.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"
#include "scenes/world/HeroAnimator.h"
#include "vehicles/motorcycle/MotorcycleRiderAnimator.h"
#include "vehicles/riding/VehicleRiderAnimator.h"

namespace {

// One row for each layer of the hero. The spans only view the layer's tables, so those tables must
// outlive the row. An empty span means that the layer brings no names of that kind, and the
// matching loop of the test then passes over it.
struct Vocabulary {
    // Goes into the failure trace and nowhere else, so a missing name is reported with the layer
    // that declares it.
    const char* layer;
    std::span<const vAnimatorParameter> parameters;
    std::span<const vAnimatorStateName> states;
};

// A new ability adds its tables here as well as to the hero's animator.
const Vocabulary kHeroVocabulary[] = {
    {"the kit's animator layer", vAnimatorParameters::Declared(), {}},
    {"the kit's character", vCharacterAnimatorParameters::kDeclared, {}},
    {"the pack", zkAnimatorParameters::kDeclared, {}},
    {"free climb", FreeClimbAnimator::kParameters, {}},
    {"soft flying", SoftFlyingAnimator::kParameters, SoftFlyingAnimator::kStates},
    {"the grappling hook and rope", GrapplingAnimator::kParameters, GrapplingAnimator::kStates},
    {"wall run", WallRunAnimator::kParameters, {}},
    {"landing roll", {}, LandingRollAnimator::kStates},
    {"swimming", SwimmingAnimator::kParameters, SwimmingAnimator::kStates},
    {"the motorcycle rider", MotorcycleRiderAnimator::kParameters, MotorcycleRiderAnimator::kStates},
    {"the kit's melee combat", vMeleeCombatAnimator::kParameters, vMeleeCombatAnimator::kStates},
    {"vehicle riding", VehicleRiderAnimator::kParameters, VehicleRiderAnimator::kStates},
    {"the hero's punch combo and powers", HeroPowersAnimator::kParameters, HeroPowersAnimator::kStates},
};

// Compares the two sides in both directions: first from the tables to the controller, then from
// the controller back to the names gathered on the way. The second half relies on the first having
// run through all the rows.
TEST(HeroAnimator, HoldsEveryDeclaredNameWithItsTypeAndNothingUndeclared) {
    const auto controller = scenes::world::MakeHeroAnimator();
    ASSERT_FALSE(controller->layers.empty());
    // Declared states are looked up in the first layer alone, so a state that moves to another
    // layer fails here. The assertion above has to come first, as front() of an empty vector is
    // undefined.
    engine::AnimatorControllerLayer& base = controller->layers.front();
    // Parameter names only; states are not added. A name that two layers share is stored once, yet
    // its type is still checked against each layer's own declaration. std::less<> lets contains()
    // take other string types without building a std::string.
    std::set<std::string, std::less<>> declared;
    for (const Vocabulary& vocabulary : kHeroVocabulary) {
        SCOPED_TRACE(vocabulary.layer);
        for (const vAnimatorParameter& parameter : vocabulary.parameters) {
            declared.emplace(parameter.name);
            const auto named = [&](const auto& p) { return p.name == parameter.name; };
            const auto& held = controller->parameters;
            // A missing parameter ends the test at once, because the lines below read through
            // `found` and search on from the element after it. That second search must reach the
            // end: with the name at indices 2 and 5, the first search stops at 2 and the second at
            // 5, which is reported as held twice.
            const auto found = std::find_if(held.begin(), held.end(), named);
            ASSERT_NE(found, held.end()) << parameter.name;
            EXPECT_EQ(found->type, parameter.type) << parameter.name;
            EXPECT_EQ(std::find_if(found + 1, held.end(), named), held.end()) << parameter.name << " is held twice";
        }
        for (const vAnimatorStateName& state : vocabulary.states)
            EXPECT_NE(base.FindState(state.name), nullptr) << state.name;
    }
    // Has to wait until the loop above is done: before that, a parameter of a later row would look
    // undeclared.
    for (const auto& parameter : controller->parameters)
        EXPECT_TRUE(declared.contains(parameter.name)) << parameter.name << " is declared by no layer";
    // Checks the names that conditions test, since a condition refers to its parameter by name and
    // could name one that the controller doesn't hold.
    const auto expectDeclared = [&](const engine::AnimatorStateTransition& transition) {
        for (const auto& condition : transition.conditions)
            EXPECT_TRUE(declared.contains(condition.parameter))
                << "a transition to " << transition.destination << " tests " << condition.parameter
                << ", which no layer declares";
    };
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states)
            for (const auto& transition : state.transitions) expectDeclared(transition);
        // Any-state transitions belong to the layer and to none of its states, so the loop over
        // the states doesn't reach them.
        for (const auto& transition : layer.anyStateTransitions) expectDeclared(transition);
    }
}

}  // namespace
