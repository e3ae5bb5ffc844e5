/*
 * Builds the lock-on's screen side once, then each dummy against it. BuildTargetRange makes the
 * canvas, the container and the switched-off indicator template, and returns the manager and the
 * template in a TargetRange; BuildTargetDummy reads the template from that range, so the range has
 * to be built first. A dummy built with an empty range still gets its body and target, but no
 * indicator template is set on it here.
 */
#include "scenes/world/TargetBuilder.h"

#include "abilities/lockon/zkIndicator.h"
#include "abilities/lockon/zkTarget.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/outline/Outline.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/world/HeroBuilder.h"

namespace scenes::world {

namespace {

constexpr float kAimHeight = 1.5f;  // m above a dummy's feet

// Anchors are left as RectTransform::Of gives them, so position counts from that anchor. The
// container, which has to stretch, is therefore set up without this helper.
engine::RectTransform& Rect(engine::World& world, const char* name, engine::Transform& parent,
                            const engine::Vector2& position, const engine::Vector2& size) {
    engine::RectTransform& rect = engine::RectTransform::Of(world.CreateObject(name, &parent));
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

template <class T>
T& Element(engine::World& world, const char* name, engine::Transform& parent, const engine::Vector2& position,
           const engine::Vector2& size) {
    return Rect(world, name, parent, position, size).gameObject().template AddComponent<T>();
}

// Not interactable, so that a touch on the bar cannot drag the health value; y is the offset from
// the parent's anchor.
engine::Slider& HealthBar(engine::World& world, const char* name, engine::Transform& parent, float y) {
    auto& bar = Element<engine::Slider>(world, name, parent, {0, y}, {80, 8});
    bar.SetInteractable(false);
    return bar;
}

// The three forms over one another at the target's screen point, the selected one the largest.
engine::SceneObject& BuildIndicatorTemplate(engine::World& world, engine::Transform& parent) {
    // Each form is its own child of this root with its parts beneath it, so switching one form's
    // rect off takes its icon, texts and bars along.
    engine::RectTransform& root = Rect(world, "indicatorPrefab", parent, {0, 0}, {100, 100});
    auto& indicator = root.gameObject().AddComponent<zkIndicator>();
    indicator.smoothDamageDelay = 1;

    engine::RectTransform& selected = Rect(world, "onSelectedRect", root.transform(), {0, 0}, {100, 100});
    indicator.onSelectedRect = selected;
    indicator.onSelectedIcon = Element<engine::Image>(world, "onSelectedIcon", selected.transform(), {0, 0}, {48, 48});
    indicator.onSelectedNameText =
        Element<engine::Text>(world, "onSelectedNameText", selected.transform(), {0, 40}, {120, 20});
    indicator.onSelectedDistanceText =
        Element<engine::Text>(world, "onSelectedDistanceText", selected.transform(), {0, -40}, {120, 20});
    // Both bars get the same offset and size and so overlap exactly; subHealthSlider is the
    // earlier sibling of the two.
    indicator.subHealthSlider = HealthBar(world, "subHealthSlider", selected.transform(), 28);
    indicator.healthSlider = HealthBar(world, "healthSlider", selected.transform(), 28);

    engine::RectTransform& onScreen = Rect(world, "onScreenRect", root.transform(), {0, 0}, {40, 40});
    indicator.onScreenRect = onScreen;
    indicator.onScreenIcon = Element<engine::Image>(world, "onScreenIcon", onScreen.transform(), {0, 0}, {24, 24});
    indicator.onScreenNameText =
        Element<engine::Text>(world, "onScreenNameText", onScreen.transform(), {0, 24}, {120, 20});

    // This form has only a pointer: no icon, name or bars, so code that fills those in must use
    // the other two forms.
    engine::RectTransform& offScreen = Rect(world, "offScreenRect", root.transform(), {0, 0}, {40, 40});
    indicator.offScreenRect = offScreen;
    indicator.offScreenPointerRect = Rect(world, "offScreenPointerRect", offScreen.transform(), {0, 0}, {24, 24});

    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace

TargetRange BuildTargetRange(engine::World& world) {
    TargetRange range;
    auto& canvas = world.CreateObject("LockOnCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& container =
        engine::RectTransform::Of(world.CreateObject("indicatorContainer", &canvas.transform()));
    // Anchors at opposite corners with a zero size delta make the container as large as its
    // canvas: on a 1920 by 1080 canvas the anchors span 1920 by 1080 and the delta adds nothing.
    // Any other delta would make it larger or smaller than the screen.
    container.SetAnchorMin({0, 0});
    container.SetAnchorMax({1, 1});
    container.SetSizeDelta({0, 0});
    // The template hangs beside the container, not in it, so the container's children do not
    // include the template.
    range.indicatorPrefab = &BuildIndicatorTemplate(world, canvas.transform());
    range.manager = &world.CreateObject("zkTargetManager").AddComponent<zkTargetManager>();
    range.manager->indicatorContainer = container;
    return range;
}

// The returned target sits on the aim point, a child of the body. Code that needs the tag, the
// capsule or the health has to go to the parent.
zkTarget& BuildTargetDummy(engine::World& world, const TargetDummy& dummy, const TargetRange& range) {
    auto& body = world.CreateObject(dummy.name);
    if (dummy.enemy) {
        body.SetTag("Enemy");
        body.SetLayer(kEnemyLayer);
        // The outline is there from the start but disabled, so the dummy begins without a
        // highlight.
        body.AddComponent<Outline>().SetEnabled(false);
    }
    body.transform().SetPosition(dummy.position);
    SetUpCapsule(body.AddComponent<engine::CapsuleCollider>());
    // A health of zero or less means a dummy without a health controller, not one that starts
    // dead.
    if (dummy.health > 0) {
        auto& health = body.AddComponent<vHealthController>();
        health.maxHealth = dummy.health;
        health.currentHealth = static_cast<float>(dummy.health);
    }
    auto& aim = world.CreateObject("AimPoint", &body.transform());
    // Local to the body, whose origin is at its feet: a dummy at y 0 is aimed at y 1.5, and the
    // point follows when the body moves.
    aim.transform().SetLocalPosition({0, kAimHeight, 0});
    auto& target = aim.AddComponent<zkTarget>();
    target.targetName = dummy.targetName;
    target.targetType = dummy.enemy ? TargetType::Enemy : TargetType::NoneEnemy;
    target.useObscured = dummy.useObscured;
    if (range.indicatorPrefab) target.indicatorPrefab = range.indicatorPrefab;
    return target;
}

}  // namespace scenes::world
