#pragma once
// Draws the eye to a button or a small element: whenever it is enabled it goes back to its rest pose
// (scale 1, no rotation, anchored at (0, 0), where its layout must place it) and starts one endless
// effect, most of them the full-image animator's rows with the same values. In loading mode it fills a
// loading slider once over 6 s instead, with the percentage in a text. A one-shot gun-shot flash may be
// bound to a button. Everything moves through the value-animation kit.
#include <cstddef>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kits/tween/Tween.h"
#include "shell/ui/InterfaceEffects.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

// What the loading text reads at a slider value: "42%  LOADING  ", the value in whole percent, halves to
// the even number (0.125 reads 12, 0.375 reads 38). Kept in place, so that a fill that rewrites it every
// frame stays off the heap.
struct LoadingLabel {
    char text[24];
    std::size_t size;

    explicit LoadingLabel(float value);
    std::string_view view() const { return {text, size}; }
};

class ButtonAnimator : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonAnimator)
public:
    // The full-image animator's 29 effects, then four of the button's own.
    enum class AnimationType : int {
        None,
        Bounce,
        Shake,
        Scale,
        Fade,
        Rotate,
        Pulse,
        Slide,
        Wiggle,
        Jump,
        Hover,
        Flip,
        Flash,
        ZoomInOut,
        Swing,
        ElasticStretch,
        ElasticStretch2,
        SideToSideThin,
        CloudMoveEffect,
        PhoneRing,
        PhoneRingTwo,
        Heartbeat,
        PopSettle,
        GlowFade,
        TiltSwing,
        Breathing,
        DoubleTapRing,
        BuzzVibrate,
        TinyNudge,
        AnimateToZeroAndPlay,
        FadeInWithRaycast,
        FlagWave,
        FillLoop,
    };

    static constexpr float kLoadingSeconds = 6;  // one loading fill

    AnimationType animationType = AnimationType::None;
    engine::Ref<engine::RectTransform> rectTransform;  // run time
    engine::Ref<engine::CanvasGroup> canvasGroup;      // run time: the element's own, added when missing
    bool isLoading = false;                            // fill the slider instead of playing the effect
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Image> targetImage;  // whose fill FillLoop animates
    float fadeInDelay = 0.5f;                // s of real time before FadeInWithRaycast shows the element
    engine::Ref<engine::Image> buttonImage;  // hidden until FadeInWithRaycast shows the element

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void PlayAnimation() { Play(animationType); }
    void BounceEffect() { Play(AnimationType::Bounce); }
    void ShakeEffect() { Play(AnimationType::Shake); }
    void ScaleEffect() { Play(AnimationType::Scale); }
    void FadeEffect() { Play(AnimationType::Fade); }
    void RotateEffect() { Play(AnimationType::Rotate); }
    void PulseEffect() { Play(AnimationType::Pulse); }
    void SlideEffect() { Play(AnimationType::Slide); }
    void WiggleEffect() { Play(AnimationType::Wiggle); }
    void JumpEffect() { Play(AnimationType::Jump); }
    void HoverEffect() { Play(AnimationType::Hover); }
    void FlipEffect() { Play(AnimationType::Flip); }
    void FlashEffect() { Play(AnimationType::Flash); }
    void ZoomInOutEffect() { Play(AnimationType::ZoomInOut); }
    void SwingEffect() { Play(AnimationType::Swing); }
    void ElasticStretchEffect() { Play(AnimationType::ElasticStretch); }
    void ElasticStretchEffect2() { Play(AnimationType::ElasticStretch2); }
    void SideToSideThinEffect() { Play(AnimationType::SideToSideThin); }
    void CloudMoveEffect() { Play(AnimationType::CloudMoveEffect); }
    void FadeInWithRaycastEffect() { Play(AnimationType::FadeInWithRaycast); }
    void FlagWaveEffect() { Play(AnimationType::FlagWave); }
    void FillLoopEffect() { Play(AnimationType::FillLoop); }

    // Moves the element to anchored (0, 0) over 0.5 s, then calls `onCompleteAnimation`.
    void AnimateToZeroThenPlay(tween::TweenCallback onCompleteAnimation);
    void PlayLoadingAnimation();
    void GunShootFlashEffect();

private:
    // The element's rectangle and canvas group: at start, and at every enabling too, so that an effect
    // started by the first enabling (which comes before start) finds the group it fades.
    void TakeElement();
    void Play(AnimationType effect);
    void Bounce();
    void Shake();
    void Jump();
    void FadeInWithRaycast();
    void FlagWave();
    void FillLoop();
    void WarnLoadingOnce(const char* what);

    tween::Tween loadingFill_;
    float flagWaveNumber_ = 0;  // what the flag wave's tween runs; its position comes from the game's clock
    bool warnedLoading_ = false;
};
