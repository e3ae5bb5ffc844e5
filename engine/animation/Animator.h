#pragma once
// Plays an animator controller on a scene object. The animation system advances every enabled
// animator on an active object once a frame, after the delayed calls: first its layers (play
// requests, transitions, state-behaviour callbacks), then the animation events the clips passed,
// then root motion (OnRootMotion on the object's enabled behaviours), then the IK passes (OnIK on
// them, for each layer with an IK pass).
//
// Play and cross-fade requests are taken up at the next advance. A parameter, state or layer that the
// controller lacks is reported once per name with a warning and changes nothing.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorBones.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/OnceSet.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/TargetMatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimatorController;
class AnimatorPlayback;
class Behaviour;
template <class T>
class AnimationRegistry;

class Animator final : public Component {
    ENGINE_COMPONENT(Animator)
public:
    // "No time given": a state that already plays goes on where it is.
    static constexpr float kUnsetTime = -std::numeric_limits<float>::infinity();

    Animator();
    // A copy plays the same controller from its start, with the same settings.
    Animator(const Animator& other);
    ~Animator() override;

    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // The controller; set at any time (from inside the animator's own callbacks it takes effect after
    // the current advance). Parameters and states start again from the controller's defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const;
    bool isInitialized() const { return playback_ != nullptr; }

    // Parameters. Bools and triggers may be read and written either way.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    // Moves toward `value` with a critically damped spring of `dampTime` seconds, over `deltaTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime, name);
    }
    void SetFloat(int id, float value, float dampTime, float deltaTime) {
        SetFloat(id, value, dampTime, deltaTime, {});
    }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetFlag(StringToHash(name), value, false, name); }
    void SetBool(int id, bool value) { SetFlag(id, value, false, {}); }
    bool GetBool(std::string_view name) const { return GetFlag(StringToHash(name), name); }
    bool GetBool(int id) const { return GetFlag(id, {}); }
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetFlag(StringToHash(name), true, true, name); }
    void SetTrigger(int id) { SetFlag(id, true, true, {}); }
    void ResetTrigger(std::string_view name) { SetFlag(StringToHash(name), false, true, name); }
    void ResetTrigger(int id) { SetFlag(id, false, true, {}); }
    // Quiet look-up, for code that adapts to the controller it finds.
    bool HasParameter(std::string_view name) const;

    // Writers that write the same parameters every frame may keep their places: a place is the
    // parameter's index in the controller being played, and it holds until the animator takes up another
    // controller (or the same one again). That is the moment playbackSerial() changes: every controller
    // taken up gets a serial no animator was given before, so a writer that keeps the serial with its
    // places looks them up again exactly when they may have moved, whichever animator it writes. 0 while
    // there is no controller.
    std::uint64_t playbackSerial() const;
    // The place of a parameter of that type (bools and triggers stand in for each other); -1, quietly,
    // when the controller lacks one.
    int ParameterPlace(int id, AnimatorControllerParameterType type) const;
    // Writes by place; a place the controller does not have is reported once and changes nothing.
    void SetFloatAt(int place, float value) {
        if (ValidPlace(place)) (*values_)[place].number = value;
    }
    void SetFloatAt(int place, float value, float dampTime, float deltaTime) {
        if (!ValidPlace(place)) return;
        AnimatorParameters::Value& v = (*values_)[place];
        v.number = Mathf::SmoothDamp(v.number, value, v.velocity, dampTime, deltaTime);
    }
    void SetBoolAt(int place, bool value) {
        if (ValidPlace(place)) (*values_)[place].flag = value;
    }

    // Layers. The base layer (0) always has weight 1. Weights are clamped to 0..1.
    int layerCount() const;
    int GetLayerIndex(std::string_view name) const;  // -1 (and a warning) when absent
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Switches to a state at the next advance. Layer -1: the first layer that has the state. A state that already
    // plays is not restarted unless a time is given.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kUnsetTime) {
        RequestState(StringToHash(state), layer, state, normalizedTime, false, 0, true);
    }
    void Play(int stateId, int layer = -1, float normalizedTime = kUnsetTime) {
        RequestState(stateId, layer, {}, normalizedTime, false, 0, true);
    }
    // Fades into a state over a share of the current state's length; the offset is where the state
    // starts, in passes of its clip.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedOffset = kUnsetTime) {
        RequestState(StringToHash(state), layer, state, normalizedOffset, false, normalizedDuration, false);
    }
    void CrossFade(int stateId, float normalizedDuration, int layer = -1, float normalizedOffset = kUnsetTime) {
        RequestState(stateId, layer, {}, normalizedOffset, false, normalizedDuration, false);
    }
    // The same in seconds: the fade lasts `seconds`, the state starts `fixedOffset` seconds in.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float fixedOffset = kUnsetTime) {
        RequestState(StringToHash(state), layer, state, fixedOffset, true, seconds, true);
    }
    void CrossFadeInFixedTime(int stateId, float seconds, int layer = -1, float fixedOffset = kUnsetTime) {
        RequestState(stateId, layer, {}, fixedOffset, true, seconds, true);
    }
    bool HasState(int layer, int stateId) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded into; all zero when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Off (the default): when disabled or switched off, the animator starts again from its
    // controller's defaults once it is enabled again.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Root motion. The clips of a headless run carry no motion of their own: the root moves only by
    // target matching. Each advance computes the step's root delta; with applyRootMotion on, the
    // animator moves its transform by it, unless a script has said it handles root motion (then
    // the script reads rootPosition / deltaPosition in its OnRootMotion and moves the body itself).
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    bool rootMotionHandledByScript() const { return rootMotionByScript_; }
    void SetRootMotionHandledByScript(bool handled) { rootMotionByScript_ = handled; }
    const Vector3& rootPosition() const { return rootPosition_; }
    void SetRootPosition(const Vector3& position) { rootPosition_ = position; }
    const Quaternion& rootRotation() const { return rootRotation_; }
    void SetRootRotation(const Quaternion& rotation) { rootRotation_ = rotation; }
    const Vector3& deltaPosition() const { return deltaPosition_; }
    const Quaternion& deltaRotation() const { return deltaRotation_; }
    const Vector3& velocity() const { return velocity_; }

    // IK goals as scripts set them (usually in OnIK); weights are clamped to 0..1. A goal that was never
    // set reads as its bone's pose, or the animator's own when the rig lacks that bone.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal);
    Quaternion GetIKRotation(AvatarIKGoal goal);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    const Vector3& lookAtPosition() const { return lookAtPosition_; }
    float lookAtWeight() const { return lookAtWeight_[0]; }

    // Target matching on the base layer's current state; ignored while the base layer is in a
    // transition. The root is brought so that `target` reaches the match pose at `targetNormalizedTime`.
    void MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation, AvatarTarget target,
                     const MatchTargetWeightMask& weightMask, float startNormalizedTime,
                     float targetNormalizedTime = 1);
    void InterruptMatchTarget(bool completeMatch = true) { matcher_.Interrupt(completeMatch); }
    bool isMatchingTarget() const { return matcher_.active(); }

    // Humanoid rig: bones are the descendants named after them, found once.
    bool isHuman() const { return human_; }
    void SetHuman(bool human) { human_ = human; }
    Transform* GetBoneTransform(HumanBodyBones bone);

    // This animator's own copies of the controller's state behaviours.
    template <class T>
    T* GetBehaviour() const {
        for (std::size_t i = 0; i < behaviourCount(); ++i)
            if (auto* found = dynamic_cast<T*>(behaviourAt(i))) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (std::size_t i = 0; i < behaviourCount(); ++i)
            if (auto* b = dynamic_cast<T*>(behaviourAt(i))) found.push_back(b);
        return found;
    }

    // An animation event: calls the method bound under `name` on each behaviour of this object that
    // binds it (disabled ones too). None binding it is an error, reported once per name.
    void FireEvent(std::string_view name, const MessageArg& arg = {});

    // Advances by `deltaTime` now, outside the frame's animation phase.
    void Update(float deltaTime);
    // Finds the bones again and starts again from the controller's defaults.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimationSystem;
    template <class T>
    friend class AnimationRegistry;

    void Advance(float deltaTime);
    void FinishAdvance();
    void ResetPlayback();
    void TakeUp(std::shared_ptr<const AnimatorController> controller);
    void UpdateRootMotion(float deltaTime);
    void RunIKPasses();
    void RefreshObjectBehaviours();
    template <class F>
    void ForEachEnabledBehaviour(std::string_view callback, std::uint32_t bit, F&& call);
    void Unregister();

    bool RequireController() const { return playback_ || WarnNoController(); }
    bool WarnNoController() const;  // false, with a warning the first time
    int ParameterIndex(int id, std::string_view name, AnimatorControllerParameterType type) const;
    int MissingParameter(int id, std::string_view name, AnimatorControllerParameterType type) const;  // warns once
    bool ValidPlace(int place) const { return (values_ && place >= 0 && place < values_->size()) || BadPlace(place); }
    bool BadPlace(int place) const;  // false, with a warning the first time
    bool ValidLayer(int layer) const;
    bool ValidGoal(AvatarIKGoal goal) const;
    void RequestState(int stateId, int layer, std::string_view name, float offset, bool fixedOffset, float duration,
                      bool fixedDuration);
    void SetFloat(int id, float value, std::string_view name);
    void SetFloat(int id, float value, float dampTime, float deltaTime, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    void SetFlag(int id, bool value, bool trigger, std::string_view name);
    bool GetFlag(int id, std::string_view name) const;
    std::size_t behaviourCount() const;
    StateMachineBehaviour* behaviourAt(std::size_t index) const;
    Vector3 BodyOffset(AvatarTarget target);

    struct IKGoalState {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
        bool positionSet = false;
        bool rotationSet = false;
    };

    std::unique_ptr<AnimatorPlayback> playback_;
    AnimatorParameters* values_ = nullptr;  // the playback's parameter values, for the writes by place
    std::shared_ptr<const AnimatorController> pendingController_;
    bool controllerPending_ = false;
    bool resetPending_ = false;
    bool resetOnEnable_ = false;
    bool advancing_ = false;
    int registrySlot_ = -1;

    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool applyRootMotion_ = false;
    bool rootMotionByScript_ = false;
    bool human_ = false;

    Vector3 rootPosition_;
    Quaternion rootRotation_;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    Vector3 velocity_;
    IKGoalState ik_[4];
    Vector3 lookAtPosition_;
    float lookAtWeight_[5] = {0, 0, 1, 0, 0.5f};  // weight, body, head, eyes, clamp
    TargetMatcher matcher_;
    AnimatorBones bones_;
    // The behaviours of this object, for events, root motion and IK; taken again whenever a component
    // has been added or released since (the count or the newest component differs).
    std::vector<Ref<Behaviour>> objectBehaviours_;
    std::size_t behavioursOfCount_ = 0;
    std::uint64_t behavioursOfNewest_ = 0;
    mutable OnceSet warned_;
};

}  // namespace engine
