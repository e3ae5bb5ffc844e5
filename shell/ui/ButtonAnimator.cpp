/*
 * Animates one UI element with looping tweens, or runs a timed loading slider when `isLoading` is
 * set. Enabling puts the element into a neutral pose and starts its animation; disabling kills the
 * tweens on the element, its canvas group and its image. `Play` runs some effects itself and
 * passes the others to `interface_effects`. The loading mode is started from `Update` instead,
 * which watches the handle of the running fill.
 */
#include "shell/ui/ButtonAnimator.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/tween/Tweens.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;

constexpr int kForever = -1;

// Up by `rise` and back, each leg taking `seconds`, as one sequence played forth and back.
void UpAndBack(engine::RectTransform& rect, engine::Object& owner, float rise, float seconds, Ease ease) {
    // The height at the start is the resting place both legs are built on. From y = 0 with a rise
    // of 10 the element goes 0, 10, 0, and as each cycle ends where the next begins, the loop has
    // no jump.
    const float y = rect.anchoredPosition().y;
    tween::NewSequence()
        .Append(tween::AnchorPosY(rect, y + rise, seconds).SetEase(ease))
        .Append(tween::AnchorPosY(rect, y, seconds).SetEase(ease))
        .SetLoops(kForever, LoopType::Yoyo)
        .SetTarget(rect)
        .SetLink(owner);
}

}  // namespace

LoadingLabel::LoadingLabel(float value) {
    // `format_to_n` adds no terminator, so `size` marks the end of the text. A value of 0.42 gives
    // "42%  LOADING  ".
    const auto written = fmt::format_to_n(text, sizeof text, "{}%  LOADING  ", engine::Mathf::RoundToInt(value * 100));
    // The returned size is what the whole text would have needed, even when it was cut, so it is
    // limited to the buffer.
    size = written.size < sizeof text ? written.size : sizeof text;
}

void ButtonAnimator::TakeElement() {
    rectTransform = engine::RectTransform::Of(gameObject());
    canvasGroup = interface_effects::GroupOf(gameObject());
}

void ButtonAnimator::Start() { TakeElement(); }

void ButtonAnimator::OnEnable() {
    // Taken here as well, because the lines below need the element at once and cannot count on
    // `Start` having run.
    TakeElement();
    engine::Transform& t = rectTransform->transform();
    // An effect stopped halfway leaves its scale, angle or offset behind. Clearing them gives the
    // next effect a known start; the element is expected to rest at anchored position zero.
    t.SetLocalScale(Vector3::one);
    t.SetLocalEulerAngles(Vector3::zero);
    rectTransform->SetAnchoredPosition(Vector2::zero);
    if (!isLoading) PlayAnimation();
}

void ButtonAnimator::Update() {
    // The handle test keeps a new fill from starting on every frame. Setting `isLoading` on an
    // enabled element is enough to start one at the next update.
    if (isLoading && !loadingFill_.IsActive()) PlayLoadingAnimation();
}

// The fades and the fill go too: left running, every later enabling would add one more endless tween.
void ButtonAnimator::OnDisable() {
    if (rectTransform) tween::Kill(*rectTransform);
    if (canvasGroup) tween::Kill(*canvasGroup);
    if (targetImage) tween::Kill(*targetImage);
}

void ButtonAnimator::Play(AnimationType effect) {
    // `Play` can be called before the element was enabled, so it fetches what it needs.
    if (!rectTransform) TakeElement();
    switch (effect) {
        case AnimationType::None:
            return;
        case AnimationType::Bounce:
            Bounce();
            return;
        case AnimationType::Shake:
            Shake();
            return;
        case AnimationType::Jump:
            Jump();
            return;
        case AnimationType::AnimateToZeroAndPlay:
            // `Bounce` waits for the move to finish and therefore takes zero as its resting
            // height, not the place the element came from.
            AnimateToZeroThenPlay([this] { Bounce(); });
            return;
        case AnimationType::FadeInWithRaycast:
            FadeInWithRaycast();
            return;
        case AnimationType::FlagWave:
            FlagWave();
            return;
        case AnimationType::FillLoop:
            FillLoop();
            return;
        default:
            break;
    }
    const interface_effects::Element element{*this, *rectTransform, canvasGroup.get(),
                                             rectTransform->anchoredPosition()};
    // The remaining effects are passed on by number, so `AnimationType` and `IdleEffect` must keep
    // the same values for them.
    interface_effects::Play(static_cast<IdleEffect>(effect), element);
}

void ButtonAnimator::Bounce() { UpAndBack(*rectTransform, *this, 10, 0.3f, Ease::OutQuad); }

// The 0.2 s pause is part of the sequence, so it returns between one shake and the next.
void ButtonAnimator::Shake() {
    tween::NewSequence()
        .Append(tween::ShakePosition(rectTransform->transform(), 1, 5, 10, 90.0f, false, true))
        .AppendInterval(0.2f)
        .SetLoops(kForever, LoopType::Restart)
        .SetTarget(*rectTransform)
        .SetLink(*this);
}

// `OutBack` runs a little past its end value before settling, so the peak lies above the rise of
// 20.
void ButtonAnimator::Jump() { UpAndBack(*rectTransform, *this, 20, 0.4f, Ease::OutBack); }

void ButtonAnimator::AnimateToZeroThenPlay(tween::TweenCallback onCompleteAnimation) {
    if (!rectTransform) TakeElement();
    tween::AnchorPos(*rectTransform, Vector2::zero, 0.5f)
        .SetEase(Ease::InOutQuad)
        .OnComplete(std::move(onCompleteAnimation))
        .SetLink(*this);
}

// Hidden and shrunk; after the delay, counted in real time so that it comes in a paused game too, shown
// and grown back, and usable again once it has.
void ButtonAnimator::FadeInWithRaycast() {
    if (buttonImage) buttonImage->SetEnabled(false);
    rectTransform->transform().SetLocalScale(Vector3::zero);
    // Has the element as its target, so disabling during the wait cancels the call, and the next
    // enabling sets the scale back to one.
    tween::DelayedCall(
        fadeInDelay,
        [this] {
            if (buttonImage) buttonImage->SetEnabled(true);
            tween::Scale(rectTransform->transform(), 1, 0.8f)
                .SetEase(Ease::OutBack)
                .OnComplete([this] {
                    canvasGroup->SetBlocksRaycasts(true);
                    canvasGroup->SetInteractable(true);
                })
                .SetLink(*this);
        },
        true)
        .SetTarget(*rectTransform)
        .SetLink(*this);
}

// The tween's own number is not shown: it only paces the updates, which place the element by the clock.
void ButtonAnimator::FlagWave() {
    // Captured once as the centre of the wave. Reading the position anew on each update would add
    // offset to offset and the element would drift away.
    const Vector2 origin = rectTransform->anchoredPosition();
    tween::To([this] { return flagWaveNumber_; }, [this](float value) { flagWaveNumber_ = value; }, 100, 100)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Restart)
        .SetTarget(*rectTransform)
        .SetLink(*this)
        .OnUpdate([this, origin] {
            // The height swings twice for each sideways swing, within 5 across and 10 up or down.
            // At t = 0 the offset is (5, 0); at t = π/8 it is about (3.5, 10).
            const float t = engine::Time::time();
            rectTransform->SetAnchoredPosition({origin.x + 5 * std::cos(2 * t), origin.y + 10 * std::sin(4 * t)});
        });
}

void ButtonAnimator::FillLoop() {
    if (!targetImage) return;
    // Starting from empty makes the loop run 0, 1, 0, one second each way.
    targetImage->SetFillAmount(0);
    tween::FillAmount(*targetImage, 1, 1).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo).SetLink(*this);
}

void ButtonAnimator::GunShootFlashEffect() {
    if (!rectTransform) TakeElement();
    engine::Transform& t = rectTransform->transform();
    tween::Sequence s = tween::NewSequence();
    // Grows to 1.3 in 0.1 s and returns in 0.2 s. With a canvas group, the fade back to full is
    // appended after that, so the flash lasts longer than 0.3 s.
    s.Append(tween::Scale(t, 1.3f, 0.1f).SetEase(Ease::OutCubic))
        .Append(tween::Scale(t, 1, 0.2f).SetEase(Ease::OutBounce));
    if (canvasGroup) s.Join(tween::Fade(*canvasGroup, 0.2f, 0.1f)).Append(tween::Fade(*canvasGroup, 1, 0.2f));
    s.SetTarget(*rectTransform).SetLink(*this);
}

void ButtonAnimator::WarnLoadingOnce(const char* what) {
    // `Update` retries on each frame while the slider is missing, so without this flag the log
    // would fill up. One flag serves both messages: only the first is written.
    if (warnedLoading_) return;
    warnedLoading_ = true;
    engine::Log::Warning("ButtonAnimator on {}: the loading mode has no {}.", gameObject().name(), what);
}

void ButtonAnimator::PlayLoadingAnimation() {
    // Returns with no fill running and `isLoading` still set, so a slider assigned later is picked
    // up by the next update.
    if (!loadingSlider) return WarnLoadingOnce("loadingSlider; nothing fills");
    if (!loadingText) WarnLoadingOnce("loadingText; the slider fills without its percentage");
    loadingSlider->SetValue(0);
    // Keeping the handle is what tells `Update` that a fill is running. Completion clears
    // `isLoading`, so the fill runs once each time the flag is set.
    loadingFill_ = tween::Value(*loadingSlider, 1, kLoadingSeconds)
                       .SetEase(Ease::Linear)
                       .OnUpdate([this] {
                           // The label follows the slider's own value, taken as 0 to 1: halfway it
                           // reads 50%.
                           if (loadingText) loadingText->SetText(LoadingLabel(loadingSlider->value()).view());
                       })
                       .OnComplete([this] { isLoading = false; })
                       .SetLink(*this);
}
