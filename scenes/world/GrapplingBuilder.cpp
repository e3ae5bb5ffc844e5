/*
 * Builds the grappling yard by turning rows of the layout's tables into scene objects, along with
 * the screen marks that go with them. Blocks, targets and pick-ups hang under the level, while the
 * counters and the aim marker get a canvas of their own at the world's root. Pick-ups and aim
 * marks react through event listeners set up here. CountGrapplingUses sets what a hero starts
 * with, and DescribeGrappling reads back the texts the counters show, not the hero's amounts.
 */
#include "scenes/world/GrapplingBuilder.h"

#include <nlohmann/json.hpp>

#include "abilities/grappling/GrapplingCollectables.h"
#include "abilities/grappling/GrapplingCounterUI.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingHookTarget.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/grappling/zkScreenCrosshair.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/world/GrapplingLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/PlayerTrigger.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

void PlaceHookTarget(engine::World& world, const HookTargetRow& row, engine::Transform& parent) {
    engine::SceneObject& object = world.CreateObject(row.name, &parent);
    object.SetTag("GrapplingTarget");
    object.transform().SetPosition(row.hook);
    auto& target = object.AddComponent<zkGrapplingHookTarget>();
    // What the hook's sight ray must meet: a trigger that stops nothing, out of the rope's aim.
    engine::SceneObject& hook = world.CreateObject("hookTargetTransform", &object.transform());
    hook.SetLayer(kIgnoreRaycastLayer);
    auto& point = hook.AddComponent<engine::BoxCollider>();
    point.SetSize({1, 1, 1});
    point.SetIsTrigger(true);
    engine::SceneObject& destination = world.CreateObject("destinationTransform", &object.transform());
    // Set in world coordinates although the object is a child, so the row's numbers are used as
    // they stand: the tower's destination {27, 8, 70} lies 4.5 m below its hook at 12.5.
    destination.transform().SetPosition(row.destination);
    target.hookTargetTransform = &hook.transform();
    target.destinationTransform = &destination.transform();
    target.animationState = row.animation;
    target.moveSpeed = row.moveSpeed;
    target.releaseHookTime = row.releaseHookTime;
}

// A pick-up's trigger: the collectable remembers the player that enters, then the trigger collects.
template <class Collectable>
void PlacePickUp(engine::World& world, const PickUpRow& row, engine::Transform& parent,
                 void (Collectable::*collect)()) {
    engine::SceneObject& object = world.CreateObject(row.name, &parent);
    object.transform().SetPosition(row.position);
    auto& trigger = object.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(1);
    trigger.SetIsTrigger(true);
    auto& collectable = object.AddComponent<Collectable>();
    collectable.amount = row.amount;
    // Added after the collectable and wired to it: the collectable must know the player before
    // `collect` runs.
    object.AddComponent<PlayerTrigger>().onPlayerEnter.AddListener(&collectable, collect);
}

// Puts both anchors on one point. With no stretch between them, `size` is the element's actual
// size and `position` its offset from that point; the anchor {0, 1} is the parent's top left
// corner.
engine::RectTransform& Place(engine::SceneObject& object, const engine::Vector2& anchor,
                             const engine::Vector2& position, const engine::Vector2& size) {
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A counter at the top left, below `row` others: its background and its "n/max" text.
template <class Counter>
void PlaceCounter(engine::World& world, engine::Transform& canvas, const char* name, const char* owner, int row) {
    engine::SceneObject& object = world.CreateObject(name, &canvas);
    // Row 0 lands at -60 and row 1 at -130: steps of 70 for a height of 60 leave a gap of 10. The
    // offset is negative because it runs down from the top edge.
    Place(object, {0, 1}, {120, -60 - 70.0f * row}, {180, 60});
    auto& counter = object.AddComponent<Counter>();
    engine::SceneObject& background = world.CreateObject(std::string(owner) + ".background", &object.transform());
    Place(background, {0.5f, 0.5f}, {0, 0}, {180, 60});
    // Takes no pointer hits, so the counter doesn't block touches meant for what lies under it.
    background.AddComponent<engine::Image>().SetRaycastTarget(false);
    // The text hangs under the background, and the counter component sits on the object above
    // both: hiding the background hides the number as well but leaves the counter itself active.
    engine::SceneObject& text = world.CreateObject(std::string(owner) + ".amountText", &background.transform());
    Place(text, {0.5f, 0.5f}, {0, 0}, {160, 50});
    counter.background = &background;
    counter.amountText = &text.AddComponent<engine::Text>();
}

// The rope's aim marker at the centre of the screen: its centre and target marks, and the valid and
// invalid marks its events switch.
void PlaceRopeCrosshair(engine::World& world, engine::Transform& canvas) {
    engine::SceneObject& object = world.CreateObject("zkScreenCrosshair", &canvas);
    Place(object, {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto& crosshair = object.AddComponent<zkScreenCrosshair>();
    const auto mark = [&](const char* name, const engine::Vector2& size) -> engine::SceneObject& {
        engine::SceneObject& child = world.CreateObject(name, &object.transform());
        Place(child, {0.5f, 0.5f}, {0, 0}, size);
        child.AddComponent<engine::Image>().SetRaycastTarget(false);
        return child;
    };
    crosshair.aimCenter = &engine::RectTransform::Of(mark("aimCenter", {24, 24}));
    crosshair.aimTarget = &engine::RectTransform::Of(mark("aimTarget", {48, 48}));
    engine::SceneObject& valid = mark("validTarget", {48, 48});
    engine::SceneObject& invalid = mark("invalidTarget", {48, 48});
    // Starts with the valid mark on and the invalid one off, the same either-or state that `show`
    // keeps afterwards.
    invalid.SetActive(false);
    crosshair.validTarget = &valid;
    crosshair.invalidTarget = &invalid;
    // The listeners outlive this function, so the marks are captured by value as Refs, not as the
    // local references, and tested before use in case they are gone.
    const auto show = [valid = engine::Ref<engine::SceneObject>(&valid),
                       invalid = engine::Ref<engine::SceneObject>(&invalid)](bool isValid) {
        if (valid) valid->SetActive(isValid);
        if (invalid) invalid->SetActive(!isValid);
    };
    crosshair.onCheckvalidAim.AddListener([show] { show(true); });
    crosshair.onCheckInvalidAim.AddListener([show] { show(false); });
}

}  // namespace

void BuildGrapplingYard(engine::World& world, engine::Transform& level) {
    for (const Block& block : kGrapplingBlocks) PlaceBlock(world, block, level);
    for (const HookTargetRow& row : kHookTargets) PlaceHookTarget(world, row, level);
    PlacePickUp(world, kHookPickUp, level, &zkGrapplingHookCollectable::CollectGrapplingHook);
    PlacePickUp(world, kRopePickUp, level, &zkGrapplingRopeCollectable::CollectGrapplingRope);
    engine::SceneObject& canvas = world.CreateObject("GrapplingCanvas");
    canvas.AddComponent<engine::Canvas>();
    PlaceCounter<zkGrapplingHookUI>(world, canvas.transform(), "GrapplingHookUI", "zkGrapplingHookUI", 0);
    PlaceCounter<zkGrapplingRopeUI>(world, canvas.transform(), "GrapplingRopeUI", "zkGrapplingRopeUI", 1);
    PlaceRopeCrosshair(world, canvas.transform());
}

void DescribeGrappling(nlohmann::json& summary) {
    const engine::World* world = engine::World::current;
    const auto* hooks = world ? world->FindObjectOfType<zkGrapplingHookUI>() : nullptr;
    const auto* ropes = world ? world->FindObjectOfType<zkGrapplingRopeUI>() : nullptr;
    // With no current world both pointers are null, so this one test covers that case too. Nothing
    // is written unless both counters and both texts exist.
    if (!hooks || !ropes || !hooks->amountText || !ropes->amountText) return;
    summary["grappling"] = {{"hooks", hooks->amountText->text()}, {"ropes", ropes->amountText->text()}};
}

// Sets the amounts rather than adding to them, so a second call puts a hero back to three hooks
// and three ropes. Either ability may be null and is then skipped without affecting the other.
void CountGrapplingUses(Hero& hero) {
    if (zkGrapplingHook* hook = hero.grapplingHook) {
        hook->useUnlimitedHook = false;
        hook->hookAmount = kHooksAtStart;
    }
    if (zkGrapplingRope* rope = hero.grapplingRope) {
        rope->useUnlimitedRope = false;
        rope->ropeAmount = kRopesAtStart;
    }
}

}  // namespace scenes::world
