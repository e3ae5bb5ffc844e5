/*
 * Plays the element's idle effect, swaps the pictures of an image on a timer and stops the
 * animations when the component is disabled. Start looks up the rectangle, the canvas group and
 * the rest position on which the resets and effects rely, so it has to run before an effect is
 * played. PlayAnimation plays three effects itself and hands the rest to interface_effects. A swap
 * is a chain of completion callbacks: shrink, next sprite and grow, then the idle effect again.
 */
#include "shell/ui/FullImageAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Tweens.h"

namespace {

constexpr float kSwapHalf = 0.2f;  // s, the shrink and then the grow of a picture swap

}  // namespace

void FullImageAnimator::Start() {
    rectTransform = engine::RectTransform::Of(gameObject());
    // The group is taken from the image's object and added there if missing. Without an image it
    // stays null, and PlayAnimation then warns instead of fading.
    if (targetImage) canvasGroup = interface_effects::GroupOf(targetImage->gameObject());
    originalAnchoredPos = rectTransform->anchoredPosition();
    if (enableSwitch) PlayAnimation();
}

void FullImageAnimator::OnEnable() {
    if (enablePanelPopup) ShowPanelButtons();
    if (useModernChildStyle) AnimateChildrenWithStyle(buttonPanel.get(), kChildDelay);
}

void FullImageAnimator::Update() {
    if (!enableSwitch || sprites.empty() || !targetImage) return;
    timer += engine::Time::deltaTime();
    if (timer < changeInterval) return;
    ChangeSpriteWithAnimation();
    // The overshoot is dropped, not carried over: with an interval of 2 and frames of 0.3 s the
    // swap comes at 2.1 s, and the next count starts from 0.
    timer = 0;
}

// Cut short, the panel and its children are first put where their animations end, where they belong:
// the next opening measures its moves and scales from there, and would otherwise drift a little further
// at every quick close.
void FullImageAnimator::OnDisable() {
    panelSequence.Kill(true);
    childAnimationSequence.Kill(true);
    bounceLoopSequence.Kill(true);
    bounceLoopSequence = {};
    childAnimationSequence = {};
    panelSequence = {};
    if (imageTween.IsActive()) imageTween.Kill();
    imageTween = {};
    if (buttonPanel) {
        for (std::size_t i = 0; i < buttonPanel->childCount(); ++i) tween::Kill(*buttonPanel->GetChild(i));
    }
    // Disabled before its first frame, the element has not been looked up yet.
    if (rectTransform) tween::Kill(*rectTransform);
    if (canvasGroup) tween::Kill(*canvasGroup);
}

void FullImageAnimator::ResetPosition() { rectTransform->SetAnchoredPosition(originalAnchoredPos); }

void FullImageAnimator::ResetScale() { rectTransform->transform().SetLocalScale(engine::Vector3::one); }

void FullImageAnimator::ResetRotation() { rectTransform->transform().SetRotation(engine::Quaternion::identity); }

// Each listed effect gets one property put back: position, scale or rotation. The others start
// from the pose the element has at that moment.
void FullImageAnimator::ResetFor(AnimationType effect) {
    switch (effect) {
        case AnimationType::Bounce:
        case AnimationType::Shake:
        case AnimationType::SideToSideThin:
        case AnimationType::CloudMoveEffect:
            ResetPosition();
            break;
        case AnimationType::Pulse:
        case AnimationType::ZoomInOut:
        case AnimationType::ElasticStretch:
        case AnimationType::ElasticStretch2:
        case AnimationType::Heartbeat:
        case AnimationType::PopSettle:
        case AnimationType::Breathing:
            ResetScale();
            break;
        case AnimationType::Wiggle:
        case AnimationType::PhoneRing:
        case AnimationType::BuzzVibrate:
            ResetRotation();
            break;
        default:
            break;
    }
}

void FullImageAnimator::PlayAnimation() {
    // Leaves before `rectTransform` is used, so None needs no lookup.
    if (animationType == AnimationType::None) return;
    ResetFor(animationType);
    engine::RectTransform& rect = *rectTransform;
    const float y0 = originalAnchoredPos.y;
    switch (animationType) {
        case AnimationType::Bounce:
            // Yoyo runs between the height just reset and 10 above it: with y0 = 50, up to 60 in
            // 0.3 s and back, without end.
            tween::AnchorPosY(rect, y0 + 10, 0.3f)
                .SetEase(tween::Ease::OutQuad)
                .SetLoops(-1, tween::LoopType::Yoyo)
                .SetLink(*this);
            return;
        case AnimationType::Shake:
            // Each cycle ends where the element belongs.
            tween::ShakePosition(rect.transform(), 1, 5, 10, 90.0f, false, true)
                .SetLoops(-1, tween::LoopType::Restart)
                .OnStepComplete([this] { ResetPosition(); })
                .SetLink(*this);
            return;
        case AnimationType::Jump:
            // The target is measured from the stored rest height, not the current one, so playing
            // it again cannot make the element climb: with y0 = 50 it is 70 every time.
            tween::AnchorPosY(rect, y0 + 20, 0.4f)
                .SetEase(tween::Ease::OutBack)
                .SetLoops(-1, tween::LoopType::Yoyo)
                .SetLink(*this);
            return;
        default:
            break;
    }
    const interface_effects::Element element{*this, rect, canvasGroup.get(), originalAnchoredPos};
    // The callback is used by the three rotation shakes (Wiggle, PhoneRing, BuzzVibrate), to turn
    // the element upright after each cycle; the other effects ignore it.
    const auto played = interface_effects::Play(animationType, element, [this] { ResetRotation(); });
    // Since the effect is played again after each swap, the flag keeps the warning from repeating.
    if (played == interface_effects::Played::NoCanvasGroup && !warnedNoCanvasGroup_) {
        warnedNoCanvasGroup_ = true;
        engine::Log::Warning(
            "FullImageAnimator on {}: a fade needs the canvas group of targetImage, which is not set; "
            "the element does not fade.",
            gameObject().name());
    }
}

void FullImageAnimator::ChangeSpriteWithAnimation() {
    if (!rectTransform) return;  // before its first frame
    // The idle effect may be driving the same scale that the swap is about to shrink, so it is
    // stopped first. ShowNextSprite starts it again once the element has grown back.
    tween::Kill(*rectTransform);
    if (canvasGroup) tween::Kill(*canvasGroup);
    imageTween = tween::Scale(rectTransform->transform(), 0, kSwapHalf)
                     .SetEase(animationEase)
                     .OnComplete([this] { ShowNextSprite(); })
                     .SetLink(*this);
}

void FullImageAnimator::ShowNextSprite() {
    // Checked again because this runs when the shrink ends, 0.2 s after the swap began, and the
    // public fields may have changed by then. An empty list would also make the modulo below
    // divide by zero.
    if (sprites.empty() || !targetImage) return;
    // With 3 sprites, index 2 goes to (2 + 1) % 3 = 0. The index is advanced before use, so
    // starting from 0 the first swap shows sprites[1].
    currentIndex = (currentIndex + 1) % static_cast<int>(sprites.size());
    targetImage->SetSprite(sprites[currentIndex]);
    imageTween = tween::Scale(rectTransform->transform(), 1, kSwapHalf)
                     .SetEase(animationEase)
                     .OnComplete([this] { PlayAnimation(); })
                     .SetLink(*this);
}
