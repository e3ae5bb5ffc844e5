#pragma once
// Makes an interface element lively, each part switched by its own settings: one endless idle effect on
// the element; the pictures of an image swapped in turn, the element shrinking away and growing back at
// each swap; a panel of buttons opened in one of 14 styles whenever the component is enabled; the
// panel's children animated one after the other in one of 13 styles, or bounced in an endless loop; and
// a drawer-style panel closed again by a button. The operations may be bound to buttons; no code calls
// them. Everything moves through the value-animation kit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "kits/tween/Tween.h"
#include "shell/ui/InterfaceEffects.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class FullImageAnimator : public engine::Behaviour {
    ENGINE_COMPONENT(FullImageAnimator)
public:
    using AnimationType = IdleEffect;

    enum class PanelOpenAnimationStyle : int {
        None,
        ZoomIn,
        SlideUp,
        FadeIn,
        BouncePop,
        RotateIn,
        SlideFromLeft,
        SlideFromRight,
        FlipOpen,
        DropBounce,
        ScaleRotatePop,
        SlideFromTop,
        SlideFromBottom,
        DrawerLeft,
        DrawerRight,
    };

    enum class ChildButtonAnimationStyle : int {
        ModernScaleFade,
        BouncePop,
        SlideUpFade,
        SlideFromLeft,
        FlipIn,
        ElasticPop,
        SlideFromSide,
        ScaleBounce,
        WaveIn,
        StaggerFade,
        ZoomRotate,
        PopInOut,
        SlideSpin,
    };

    // Picture swap and idle effect.
    engine::Ref<engine::Image> targetImage;  // its object also carries the canvas group of the fades
    std::vector<engine::Sprite> sprites;
    float changeInterval = 2;  // s between two swaps
    AnimationType animationType = AnimationType::None;
    tween::Ease animationEase = tween::Ease::InOutSine;  // of the shrink and the grow of a swap
    bool enableSwitch = false;                           // the idle effect at start, and the swaps
    bool enablePanelPopup = false;                       // open the panel at every enabling; set by every opening
    bool enablePanel_useChild = false;                   // animate the panel's children once it has opened

    // Run time.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int currentIndex = 0;
    float timer = 0;  // s since the last swap
    engine::Vector2 originalAnchoredPos;

    // Panel and children.
    engine::Ref<engine::Transform> buttonPanel;
    PanelOpenAnimationStyle panelOpenStyle = PanelOpenAnimationStyle::ZoomIn;
    bool useModernChildStyle = false;   // animate the panel's children at every enabling
    float totalChildAnimationTime = 1;  // s, one child's animation in the styles that use it
    ChildButtonAnimationStyle childButtonStyle = ChildButtonAnimationStyle::ModernScaleFade;

    // Run time.
    tween::Sequence bounceLoopSequence;
    tween::Sequence childAnimationSequence;
    tween::Sequence panelSequence;
    tween::Tween imageTween;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void PlayAnimation();
    void ShowPanelButtons();
    void AnimateChildrenWithStyle(engine::Transform* parent, float delayBetween);
    void AnimateChildrenSequentially(engine::Transform* parent, float delayBetween, float duration);
    void AnimateChildrenScaleBounceLoop(engine::Transform* parent, float delayBetween, float scaleUpAmount,
                                        float scaleTime);
    void CloseDrawerPanel();
    void ChangeSpriteWithAnimation();

private:
    static constexpr float kChildDelay = 0.08f;  // s between two children when the component opens them

    void ResetPosition();
    void ResetScale();
    void ResetRotation();
    // The reset the effect's row asks for before it starts.
    void ResetFor(AnimationType effect);
    void ShowNextSprite();
    void AnimateChild(engine::Transform& child, int index);
    void BuildBouncePass();

    engine::Ref<engine::Transform> bounceParent_;  // what the endless bounce loop passes over
    float bounceDelay_ = 0;
    float bounceAmount_ = 0;
    float bounceTime_ = 0;
    bool warnedNoCanvasGroup_ = false;
};
