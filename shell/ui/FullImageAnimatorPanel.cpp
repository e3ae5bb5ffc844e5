// The panel side of the full-image animator: opening the panel, its children one after the other, the
// endless bounce of the children and the drawer's close.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "kits/tween/Tweens.h"
#include "shell/ui/FullImageAnimator.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using tween::Ease;
using Style = FullImageAnimator::PanelOpenAnimationStyle;
using ChildStyle = FullImageAnimator::ChildButtonAnimationStyle;

// The styles that slide the panel in from an offset: where from, how long and on which curve, and how
// long its fade-in takes.
struct SlideIn {
    // Added to the panel's home position to give its start: {-500, 0, 0} starts it 500 to the
    // left.
    Vector3 offset;
    float duration;
    Ease ease;
    // Seconds for the alpha to go from 0 to 1; in each style it is shorter than the move, so the
    // panel is fully opaque before it arrives.
    float fade;
};

// Returns true and fills `slide` for the styles that slide. For the others it returns false and
// leaves `slide` unwritten, so the caller must not read it then.
bool SlideFor(Style style, SlideIn& slide) {
    switch (style) {
        case Style::SlideUp:
            slide = {{0, -300, 0}, 0.5f, Ease::OutCubic, 0.3f};
            return true;
        case Style::SlideFromLeft:
            slide = {{-500, 0, 0}, 0.5f, Ease::OutExpo, 0.3f};
            return true;
        case Style::SlideFromRight:
            slide = {{500, 0, 0}, 0.5f, Ease::OutExpo, 0.3f};
            return true;
        case Style::DropBounce:
            slide = {{0, 600, 0}, 0.6f, Ease::OutBounce, 0.4f};
            return true;
        case Style::SlideFromTop:
            slide = {{0, 600, 0}, 0.5f, Ease::OutCubic, 0.3f};
            return true;
        case Style::SlideFromBottom:
            slide = {{0, -600, 0}, 0.5f, Ease::OutCubic, 0.3f};
            return true;
        // CloseDrawerPanel moves the two drawers out by the same 600, so a drawer leaves to the
        // side it came from. Change both places together.
        case Style::DrawerLeft:
            slide = {{-600, 0, 0}, 0.5f, Ease::OutCubic, 0.3f};
            return true;
        case Style::DrawerRight:
            slide = {{600, 0, 0}, 0.5f, Ease::OutCubic, 0.3f};
            return true;
        default:
            return false;
    }
}

// Sets the panel's start state and fills `s` with the steps of `style`.
void BuildOpening(Style style, Transform& panel, engine::CanvasGroup& group, const Vector3& home, tween::Sequence& s) {
    SlideIn slide;
    if (SlideFor(style, slide)) {
        // With home at (100, 50, 0), SlideUp starts at (100, -250, 0) and is back home after 0.5
        // s, while the alpha reaches 1 after 0.3 s.
        panel.SetLocalPosition(home + slide.offset);
        s.Append(tween::LocalMove(panel, home, slide.duration).SetEase(slide.ease))
            .Join(tween::Fade(group, 1, slide.fade));
        return;
    }
    switch (style) {
        case Style::None:
            // ShowPanelButtons has already set the alpha to 0 and this style adds no fade, so the
            // panel would stay invisible without this line.
            group.SetAlpha(1);
            break;
        case Style::ZoomIn:
            panel.SetLocalScale(Vector3::zero);
            s.Append(tween::Scale(panel, 1, 0.4f).SetEase(Ease::OutBack)).Join(tween::Fade(group, 1, 0.4f));
            break;
        case Style::FadeIn:
            s.Append(tween::Fade(group, 1, 0.5f));
            break;
        case Style::BouncePop:
            // Grows from 0.6 to 1.2 in 0.2 s, then settles at 1 in 0.3 s. The fade is joined to
            // the settling step, not to the growth.
            panel.SetLocalScale(Vector3::one * 0.6f);
            s.Append(tween::Scale(panel, 1.2f, 0.2f).SetEase(Ease::OutQuad))
                .Append(tween::Scale(panel, 1, 0.3f).SetEase(Ease::OutBounce))
                .Join(tween::Fade(group, 1, 0.4f));
            break;
        case Style::RotateIn:
            panel.SetLocalEulerAngles({0, 0, 90});
            s.Append(tween::LocalRotate(panel, Vector3::zero, 0.4f).SetEase(Ease::OutBack))
                .Join(tween::Fade(group, 1, 0.4f));
            break;
        case Style::FlipOpen:
            // Only the height is flattened, so the panel unfolds around its pivot at full width.
            panel.SetLocalScale({1, 0, 1});
            s.Append(tween::ScaleY(panel, 1, 0.4f).SetEase(Ease::OutBack)).Join(tween::Fade(group, 1, 0.4f));
            break;
        case Style::ScaleRotatePop:
            panel.SetLocalScale(Vector3::one * 0.3f);
            panel.SetLocalEulerAngles({0, 0, -90});
            // All three steps start together: the turn ends after 0.3 s, the scale and the fade
            // after 0.4 s, which is the length of the whole opening.
            s.Append(tween::LocalRotate(panel, Vector3::zero, 0.3f).SetEase(Ease::OutBack))
                .Join(tween::Scale(panel, 1, 0.4f).SetEase(Ease::OutElastic))
                .Join(tween::Fade(group, 1, 0.4f));
            break;
        default:
            break;
    }
}

}  // namespace

void FullImageAnimator::ShowPanelButtons() {
    // Set even when there is no panel. It also unlocks AnimateChildrenSequentially, which does
    // nothing while the flag is false.
    enablePanelPopup = true;
    if (!buttonPanel) return;
    Transform& panel = *buttonPanel;
    engine::CanvasGroup& group = interface_effects::GroupOf(panel.gameObject());
    // Every opening style has to bring the alpha back to 1, None at once and the others with a
    // fade. A new style must do the same or its panel stays invisible.
    group.SetAlpha(0);
    const Vector3 home = panel.localPosition();
    // A style sets only the start values it animates and takes the rest as neutral: FadeIn, for
    // one, touches neither scale nor rotation. This reset therefore has to come before
    // BuildOpening, which then overwrites what its style needs.
    panel.SetLocalScale(Vector3::one);
    panel.SetLocalRotation(Quaternion::identity);
    panel.SetLocalPosition(home);
    panelSequence.Kill();
    panelSequence = tween::NewSequence();
    panelSequence.SetLink(*this);
    BuildOpening(panelOpenStyle, panel, group, home, panelSequence);
    if (enablePanel_useChild) {
        panelSequence.OnComplete([this] {
            // Asked when the opening ends, not when it is set up: OnDisable runs the sequence to
            // its end, and the children must not start moving on a component that is being
            // disabled.
            if (isActiveAndEnabled()) AnimateChildrenWithStyle(buttonPanel.get(), kChildDelay);
        });
    }
}

// Builds one sequence that takes the active children in order. AnimateChild puts each child in its
// start pose at once, while the steps wait their turn, so later children stay hidden or displaced
// until they are reached. With ModernScaleFade, 1 s per child and a delay of 0.08 s, the second
// child starts at 1.08 s and the third at 2.16 s.
void FullImageAnimator::AnimateChildrenWithStyle(Transform* parent, float delayBetween) {
    childAnimationSequence.Kill();
    childAnimationSequence = tween::NewSequence();
    childAnimationSequence.SetLink(*this);
    // A null parent still ends the running animation, since the old sequence has been killed by
    // now.
    if (!parent) return;
    bool anyActive = false;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Transform& child = *parent->GetChild(i);
        if (!child.gameObject().activeSelf()) continue;
        anyActive = true;
        // The index counts inactive siblings too, so hiding one child does not change the WaveIn
        // offset of those after it. Skipped children take no time in the sequence.
        AnimateChild(child, static_cast<int>(i));
        childAnimationSequence.AppendInterval(delayBetween);
    }
    // Every active child would start the same loop again, each start replacing the one before: one does.
    if (anyActive && childButtonStyle == ChildStyle::ScaleBounce)
        AnimateChildrenScaleBounceLoop(parent, 0.1f, 0.1f, 0.1f);
}

// Sets the start pose immediately and appends the way back to `childAnimationSequence`, which the
// caller must have created anew. Position styles return to where the child stands now; scale and
// rotation styles end at 1 and at no rotation, whatever the child had before.
void FullImageAnimator::AnimateChild(Transform& child, int index) {
    tween::Sequence& s = childAnimationSequence;
    const float d = totalChildAnimationTime;
    const Vector3 home = child.localPosition();
    switch (childButtonStyle) {
        case ChildStyle::ModernScaleFade:
            child.SetLocalScale(Vector3::zero);
            s.Append(tween::Scale(child, 1, d).SetEase(Ease::OutBack));
            break;
        case ChildStyle::BouncePop:
            child.SetLocalScale(Vector3::one * 0.5f);
            // The times are fixed here, 0.5 s in all, so `totalChildAnimationTime` has no effect
            // on this style.
            s.Append(tween::Scale(child, 1.2f, 0.2f).SetEase(Ease::OutQuad))
                .Append(tween::Scale(child, 1, 0.3f).SetEase(Ease::OutBounce));
            break;
        case ChildStyle::SlideUpFade:
            // Starts 100 below home; only y is animated, so x and z must already be right.
            child.SetLocalPosition(home - Vector3{0, 100, 0});
            s.Append(tween::LocalMoveY(child, home.y, d).SetEase(Ease::OutCubic));
            break;
        case ChildStyle::SlideFromLeft:
            child.SetLocalPosition(home - Vector3{200, 0, 0});
            s.Append(tween::LocalMoveX(child, home.x, d).SetEase(Ease::OutExpo));
            break;
        case ChildStyle::FlipIn:
            child.SetLocalEulerAngles({0, 90, 0});
            s.Append(tween::LocalRotate(child, Vector3::zero, d).SetEase(Ease::OutBack));
            break;
        case ChildStyle::ElasticPop:
            child.SetLocalScale(Vector3::zero);
            s.Append(tween::Scale(child, 1.1f, 0.2f).SetEase(Ease::OutElastic))
                .Append(tween::Scale(child, 1, 0.2f).SetEase(Ease::OutBounce));
            break;
        case ChildStyle::SlideFromSide: {
            // Drawn anew for each child: above 0.5 it comes from the left, otherwise from the
            // right.
            const float side = engine::Random::value() > 0.5f ? -300.0f : 300.0f;
            child.SetLocalPosition(home + Vector3{side, 0, 0});
            s.Append(tween::LocalMove(child, home, 0.4f).SetEase(Ease::OutCubic));
            break;
        }
        case ChildStyle::ScaleBounce:
            break;  // the bounce loop takes the children instead (below)
        case ChildStyle::WaveIn:
            // The offset follows a sine over the child's index: 0 for index 0, about 24 for index
            // 1, about 50 for index 3 and about -18 for index 7. The first child therefore does
            // not move, and later ones may come from below.
            child.SetLocalPosition(home + Vector3{0, 50 * std::sin(0.5f * static_cast<float>(index)), 0});
            s.Append(tween::LocalMoveY(child, home.y, d).SetEase(Ease::OutBack));
            break;
        case ChildStyle::StaggerFade: {
            engine::CanvasGroup& group = interface_effects::GroupOf(child.gameObject());
            // The child stays invisible until its own fade is reached in the sequence.
            group.SetAlpha(0);
            s.Append(tween::Fade(group, 1, d).SetEase(Ease::InOutSine));
            break;
        }
        case ChildStyle::ZoomRotate:
            child.SetLocalScale(Vector3::zero);
            child.SetLocalEulerAngles({0, 0, -90});
            s.Append(tween::Scale(child, 1, d).SetEase(Ease::OutBack))
                .Join(tween::LocalRotate(child, Vector3::zero, d).SetEase(Ease::OutBack));
            break;
        case ChildStyle::PopInOut:
            child.SetLocalScale(Vector3::zero);
            s.Append(tween::Scale(child, 1.2f, 0.15f).SetEase(Ease::OutCubic))
                .Append(tween::Scale(child, 1, 0.2f).SetEase(Ease::OutBack));
            break;
        case ChildStyle::SlideSpin:
            child.SetLocalPosition(home - Vector3{150, 0, 0});
            // Turned half round at the start; the spin back to 0 runs along with the slide, both
            // over `d` seconds.
            child.SetLocalEulerAngles({0, 0, 180});
            s.Append(tween::LocalMoveX(child, home.x, d).SetEase(Ease::OutCubic))
                .Join(tween::LocalRotate(child, Vector3::zero, d).SetEase(Ease::OutBack));
            break;
    }
}

void FullImageAnimator::AnimateChildrenScaleBounceLoop(Transform* parent, float delayBetween, float scaleUpAmount,
                                                       float scaleTime) {
    // A null parent leaves a loop that is already running untouched, because this comes before the
    // kill.
    if (!parent) return;
    bounceLoopSequence.Kill();
    // The arguments are stored because each pass is built anew by BuildBouncePass, long after this
    // call has returned.
    bounceParent_ = parent;
    bounceDelay_ = delayBetween;
    bounceAmount_ = scaleUpAmount;
    bounceTime_ = scaleTime;
    BuildBouncePass();
}

// Builds a single pass over the active children, whose completion builds the next one. As the
// children are read again each time, those added, removed or switched on or off since are taken
// into account from the next pass on.
void FullImageAnimator::BuildBouncePass() {
    if (!bounceParent_) return;
    Transform& parent = *bounceParent_;
    bounceLoopSequence = tween::NewSequence();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        Transform& child = *parent.GetChild(i);
        if (!child.gameObject().activeSelf()) continue;
        // Each bounce ends at the scale read here, so the next pass finds the same value and the
        // children do not grow from pass to pass. With amount, time and delay all 0.1, a child at
        // (1, 1, 1) goes to (1.1, 1.1, 1) and back and takes 0.3 s with its pause; four children
        // make a pass of 1.2 s.
        const Vector3 rest = child.localScale();
        bounceLoopSequence
            .Append(tween::Scale(child, Vector3{rest.x + bounceAmount_, rest.y + bounceAmount_, rest.z}, bounceTime_)
                        .SetEase(Ease::OutQuad))
            .Append(tween::Scale(child, rest, bounceTime_).SetEase(Ease::OutBack))
            .AppendInterval(bounceDelay_);
    }
    bounceLoopSequence
        .OnComplete([this] {
            // OnDisable also runs this sequence to its end; without the check, that could start a
            // new pass on a disabled component.
            if (isActiveAndEnabled()) BuildBouncePass();
        })
        .SetLink(*this);
}

// Does nothing until the panel has been opened or `enablePanelPopup` set. All active children
// vanish at once and then grow back in turn: with a duration of 0.3 s and a delay of 0.1 s, the
// third starts at 0.8 s.
void FullImageAnimator::AnimateChildrenSequentially(Transform* parent, float delayBetween, float duration) {
    if (!enablePanelPopup || !parent) return;
    tween::Sequence s = tween::NewSequence();
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Transform& child = *parent->GetChild(i);
        if (!child.gameObject().activeSelf()) continue;
        child.SetLocalScale(Vector3::zero);
        s.Append(tween::Scale(child, 1, duration).SetEase(Ease::OutBack)).AppendInterval(delayBetween);
    }
}

void FullImageAnimator::CloseDrawerPanel() {
    if (!buttonPanel) return;
    Transform& panel = *buttonPanel;
    const Vector3 home = panel.localPosition();
    // For styles other than the two drawers the target stays at home, so the panel fades out where
    // it is.
    Vector3 to = home;
    if (panelOpenStyle == Style::DrawerRight) to = home + Vector3{600, 0, 0};
    if (panelOpenStyle == Style::DrawerLeft) to = home - Vector3{600, 0, 0};
    tween::Sequence s = tween::NewSequence();
    // The fade ends after 0.3 s and the move after 0.4 s, so the panel is already invisible when
    // it is put back. Its alpha stays 0 until ShowPanelButtons fades it in again.
    s.Append(tween::LocalMove(panel, to, 0.4f).SetEase(Ease::InOutQuad))
        .Join(tween::Fade(interface_effects::GroupOf(panel.gameObject()), 0, 0.3f))
        .SetLink(*this);
    // Put back where it belongs once out of sight, so that the next opening slides in to its place.
    s.OnComplete([this, home] {
        // Checked again because the panel may have gone during the 0.4 s. `home` is captured by
        // value, as the local variable no longer exists when this runs.
        if (!buttonPanel) return;
        buttonPanel->SetLocalPosition(home);
        buttonPanel->gameObject().SetActive(false);
    });
}
