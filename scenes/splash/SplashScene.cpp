/*
 * Builds the splash in three steps: the ad manager's object, then the splash manager, then the
 * logo on its own canvas. The logo's animator both swaps its pictures and makes it breathe.
 */
#include "scenes/splash/SplashScene.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/shell/AdsManagerBuilder.h"
#include "shell/menu/SplashManager.h"
#include "shell/ui/FullImageAnimator.h"

namespace scenes::splash {

using menu::Element;
using menu::kSplashLogo;
using menu::ScreenCanvas;

namespace {

// The picture list is filled from this count, and its first entry is used unchecked, so zero would
// break the logo.
constexpr int kLogoPictures = 3;

void AddLogo(engine::World& world) {
    engine::SceneObject& canvas = ScreenCanvas(world, "SplashCanvas");
    engine::SceneObject& logo = Element(world, kSplashLogo, canvas.transform());
    auto& animator = logo.AddComponent<FullImageAnimator>();
    // Fetches the image that Element put on the logo, which the animator needs as its target.
    animator.targetImage = logo.GetComponent<engine::Image>();
    for (int i = 0; i < kLogoPictures; ++i)
        animator.sprites.push_back(engine::Sprite::Create(fmt::format("SplashLogo_{}", i)));
    // Has to follow the loop, since front() is undefined on an empty list.
    animator.targetImage->SetSprite(animator.sprites.front());
    animator.enableSwitch = true;
    animator.animationType = FullImageAnimator::AnimationType::Breathing;
}

}  // namespace

void BuildSplash(engine::World& world) {
    shell::BuildAdsManager(world);  // kept across scene loads from here on
    world.CreateObject("SplashManager").AddComponent<SplashManager>();
    AddLogo(world);
}

}  // namespace scenes::splash
