/*
 * Builds a splash from two independent parts: an object with the splash manager, and a canvas with
 * an animated logo.
 */
#include "scenes/shell/SplashScene.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "scenes/shell/InterfaceBuilder.h"
#include "scenes/shell/MenuLayout.h"
#include "shell/menu/SplashManager.h"
#include "shell/ui/FullImageAnimator.h"

namespace scenes::shell {

namespace {

// Gives the names SplashLogo_0 to SplashLogo_2; it must stay at least 1, because the first picture
// is taken without a check.
constexpr int kLogoPictures = 3;

void AddLogo(engine::World& world) {
    engine::SceneObject& canvas = ScreenCanvas(world, "SplashCanvas");
    engine::SceneObject& logo = Element(world, kSplashLogo, canvas.transform());
    auto& animator = logo.AddComponent<FullImageAnimator>();
    // The image was added by Element; the animator is pointed at that same one.
    animator.targetImage = logo.GetComponent<engine::Image>();
    for (int i = 0; i < kLogoPictures; ++i)
        animator.sprites.push_back(engine::Sprite::Create(fmt::format("SplashLogo_{}", i)));
    // Sets the first picture directly, so the logo has one before the animator makes any switch.
    animator.targetImage->SetSprite(animator.sprites.front());
    animator.enableSwitch = true;
    animator.animationType = FullImageAnimator::AnimationType::Breathing;
}

}  // namespace

void BuildSplashScene(engine::World& world) {
    world.CreateObject("SplashManager").AddComponent<SplashManager>();
    AddLogo(world);
}

}  // namespace scenes::shell
