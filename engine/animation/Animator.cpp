/*
 * Drives a controller's playback for one object: an advance steps the playback, fires the
 * animation events, works out root motion and then runs the IK callbacks. Calls that take an id,
 * layer or goal check it first, and a bad one gives a neutral result and a warning that is not
 * repeated for the same key. While advancing_ is set, a change of controller or a reset is only
 * noted, and FinishAdvance carries it out, so playback_ stays the same object for the whole
 * advance. The system's registry holds plain pointers, so the component joins on enable and must
 * leave before it goes away.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/CompiledAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

const char* TypeWord(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "integer";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "";
}

bool FlagType(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

// Bools and triggers stand in for each other.
bool Suits(AnimatorControllerParameterType actual, AnimatorControllerParameterType wanted) {
    // A trigger can therefore be read or written through the bool calls and the reverse, while
    // float and integer match only themselves.
    return actual == wanted || (FlagType(actual) && FlagType(wanted));
}

// Callers that know only the id pass an empty name, so the warning reads "with id 42" instead of
// showing empty quotes.
std::string Named(std::string_view name, int id) {
    return name.empty() ? fmt::format("with id {}", id) : fmt::format("\"{}\"", name);
}

HumanBodyBones GoalBone(AvatarIKGoal goal) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot:
            return HumanBodyBones::LeftFoot;
        case AvatarIKGoal::RightFoot:
            return HumanBodyBones::RightFoot;
        case AvatarIKGoal::LeftHand:
            return HumanBodyBones::LeftHand;
        case AvatarIKGoal::RightHand:
            return HumanBodyBones::RightHand;
    }
    // LastBone stands for "no bone" here. Callers check the goal with ValidGoal first, so a valid
    // goal does not get this far.
    return HumanBodyBones::LastBone;
}

HumanBodyBones TargetBone(AvatarTarget target) {
    switch (target) {
        case AvatarTarget::LeftFoot:
            return HumanBodyBones::LeftFoot;
        case AvatarTarget::RightFoot:
            return HumanBodyBones::RightFoot;
        case AvatarTarget::LeftHand:
            return HumanBodyBones::LeftHand;
        case AvatarTarget::RightHand:
            return HumanBodyBones::RightHand;
        // Root and Body have no bone of their own. The LastBone result makes BodyOffset return
        // zero, so the point to be matched is the animator's own position.
        case AvatarTarget::Root:
        case AvatarTarget::Body:
            break;
    }
    return HumanBodyBones::LastBone;
}

}  // namespace

Animator::Animator() = default;

Animator::Animator(const Animator& other)
    : Component(other),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      keepStateOnDisable_(other.keepStateOnDisable_),
      applyRootMotion_(other.applyRootMotion_),
      rootMotionByScript_(other.rootMotionByScript_),
      human_(other.human_) {
    // The controller is shared with the original, but the copy builds its own playback, so
    // parameter values and current states are not carried over.
    if (other.playback_) TakeUp(other.playback_->sharedController());
}

Animator::~Animator() { Unregister(); }

void Animator::OnEnable() {
    Engine::Current().Module<AnimationSystem>().Add(*this);
    // The reset asked for by OnDisable happens here, when the object is back in use. If a callback
    // switches the animator off and on again during its own advance, ResetPlayback sees advancing_
    // and puts the reset off once more, until FinishAdvance.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        ResetPlayback();
    }
}

void Animator::OnDisable() {
    Unregister();
    resetOnEnable_ = !keepStateOnDisable_;
}

void Animator::OnDestroy() { Unregister(); }

void Animator::Unregister() {
    if (registrySlot_ < 0 || !Engine::HasCurrent()) return;
    if (auto* system = Engine::Current().FindModule<AnimationSystem>()) system->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Replacing the playback now would free the object whose Step or FireEvents is still on the
    // call stack. A later request in the same advance overwrites an earlier one. The separate flag
    // is needed because a null controller is a valid request too: it removes the current one.
    if (advancing_) {
        pendingController_ = std::move(controller);
        controllerPending_ = true;
        return;
    }
    matcher_.Interrupt(false);
    TakeUp(std::move(controller));
}

// The old playback goes first (its behaviours with it), then the new one starts from its defaults.
void Animator::TakeUp(std::shared_ptr<const AnimatorController> controller) {
    // values_ points into the playback, so it is cleared before the playback is freed and set
    // again only when the new one stands. With a null controller both stay null.
    values_ = nullptr;
    playback_.reset();
    if (!controller) return;
    playback_ = std::make_unique<AnimatorPlayback>(*this, std::move(controller));
    values_ = &playback_->parameters();
}

const AnimatorController* Animator::runtimeAnimatorController() const {
    return playback_ ? &playback_->controller() : nullptr;
}

void Animator::ResetPlayback() {
    if (advancing_) {
        resetPending_ = true;
        return;
    }
    matcher_.Interrupt(false);
    if (playback_) playback_->Reset();
}

void Animator::Rebind() {
    // The bones are forgotten at once, even in the middle of an advance, while the reset may have
    // to wait for its end.
    bones_.Forget();
    ResetPlayback();
}

void Animator::Update(float deltaTime) {
    if (advancing_) {
        Log::Warning(
            fmt::format("Animator on \"{}\": Update from inside its own callbacks is ignored.", gameObject().name()));
        return;
    }
    Advance(deltaTime);
}

void Animator::Advance(float deltaTime) {
    // The advancing_ test also stops a nested advance that does not come through Update, and
    // playback_ is null as long as no controller is set.
    if (!playback_ || advancing_) return;
    advancing_ = true;
    // Only the playback is scaled by speed_. With speed 2 and a frame of 0.02 s it steps 0.04 s,
    // while root motion still gets 0.02 so that velocity_ is measured against the time passed in.
    playback_->Step(deltaTime * speed_);
    playback_->FireEvents();
    // Events and the root motion callback can destroy this component, so destroyed() is asked
    // again before each later stage. FinishAdvance runs in either case and clears advancing_.
    if (!destroyed()) UpdateRootMotion(deltaTime);
    if (!destroyed()) RunIKPasses();
    FinishAdvance();
}

// Changes asked for by the animator's own callbacks, now that nothing of the old state is in use.
void Animator::FinishAdvance() {
    // This has to come first, or SetController and ResetPlayback below would see an advance still
    // running and put the request off again.
    advancing_ = false;
    if (controllerPending_) {
        controllerPending_ = false;
        // A new playback starts from its defaults, so a reset asked for in the same advance has
        // nothing left to do.
        resetPending_ = false;
        SetController(std::move(pendingController_));
    } else if (resetPending_) {
        resetPending_ = false;
        ResetPlayback();
    }
}

void Animator::RefreshObjectBehaviours() {
    const auto& components = gameObject().components();
    const std::uint64_t newest = components.empty() ? 0 : components.back()->creationIndex();
    // The count alone would miss a swap: with three components, removing one and adding another
    // gives three again, but the last one then has a different creation index and the list is
    // rebuilt.
    if (components.size() == behavioursOfCount_ && newest == behavioursOfNewest_) return;
    behavioursOfCount_ = components.size();
    behavioursOfNewest_ = newest;
    objectBehaviours_.clear();
    for (const auto& component : components)
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) objectBehaviours_.emplace_back(behaviour);
}

// Index loop over handles: a callback may add components (the list is then taken again) or destroy some.
// Only the behaviours whose class overrides the callback (its bit) are called.
template <class F>
void Animator::ForEachEnabledBehaviour(std::string_view callback, std::uint32_t bit, F&& call) {
    RefreshObjectBehaviours();
    // The size is read afresh on each round because a callback can cause the list to be rebuilt at
    // another length, and the loop ends as soon as the animator itself is destroyed.
    for (std::size_t i = 0; i < objectBehaviours_.size() && !destroyed(); ++i) {
        Behaviour* behaviour = objectBehaviours_[i].get();
        if (!behaviour || !behaviour->Overrides(bit) || !behaviour->isActiveAndEnabled()) continue;
        Guarded(behaviour, callback, [&] { call(*behaviour); });
    }
}

void Animator::UpdateRootMotion(float deltaTime) {
    Transform& own = transform();
    const Vector3 position = own.position();
    const Quaternion rotation = own.rotation();
    // The deltas start from "no movement" on each advance, so scripts read zero and identity
    // unless a target match fills them in below.
    deltaPosition_ = Vector3::zero;
    deltaRotation_ = Quaternion::identity;
    bool moved = false;
    if (matcher_.active() && playback_->layerCount() > 0) {
        const AnimatorStateInfo base = playback_->CurrentInfo(0);
        moved = matcher_.Step(base.fullPathHash, base.normalizedTime, position, rotation, BodyOffset(matcher_.target()),
                              deltaPosition_, deltaRotation_);
    }
    rootPosition_ = position + deltaPosition_;
    // The delta is multiplied on the left, so it turns the object about world axes and not about
    // its own.
    rootRotation_ = deltaRotation_ * rotation;
    // A delta of 0.1 units in a 0.02 s frame gives 5 units per second. A frame without time gives
    // zero instead of a division by zero.
    velocity_ = deltaTime > 0 ? deltaPosition_ / deltaTime : Vector3::zero;
    // The transform is written before the callback, which runs even when nothing moved. With
    // rootMotionByScript_ the object is still at its old pose at that point, and rootPosition_ and
    // rootRotation_ tell the script where the motion would lead.
    if (moved && applyRootMotion_ && !rootMotionByScript_) own.SetPositionAndRotation(rootPosition_, rootRotation_);
    ForEachEnabledBehaviour("OnRootMotion", callbacks::kRootMotion, [](Behaviour& b) { b.OnRootMotion(); });
}

void Animator::RunIKPasses() {
    // The flag for the whole controller saves the walk over the layers when none of them asks for
    // IK. Otherwise the enabled behaviours are called once for each layer that does.
    if (!playback_->compiled().anyIKPass) return;
    for (int layer = 0; layer < playback_->layerCount() && !destroyed(); ++layer) {
        if (!playback_->compiled().layers[static_cast<std::size_t>(layer)].ikPass) continue;
        ForEachEnabledBehaviour("OnIK", callbacks::kIK, [layer](Behaviour& b) { b.OnIK(layer); });
    }
}

void Animator::FireEvent(std::string_view name, const MessageArg& arg) {
    bool received = false;
    RefreshObjectBehaviours();
    for (std::size_t i = 0; i < objectBehaviours_.size(); ++i) {
        Behaviour* behaviour = objectBehaviours_[i].get();
        // Unlike the callback loop above, this one does not ask whether the behaviour is enabled:
        // binding the name is enough to count as a receiver.
        if (!behaviour || !behaviour->Binds(name)) continue;
        received = true;
        behaviour->CallBound(name, arg);
    }
    if (!received && warned_.First('e', AnimatorHash(name)))
        Log::Error(
            fmt::format("Animator on \"{}\": the animation event \"{}\" has no receiver.", gameObject().name(), name));
}

// Look-ups and their warnings.

bool Animator::WarnNoController() const {
    if (warned_.First('c', 0)) Log::Warning(fmt::format("Animator on \"{}\" has no controller.", gameObject().name()));
    return false;
}

// Every parameter write and read by id: inlined into them, the look-up a probe of the controller's table.
int Animator::ParameterPlace(int id, AnimatorControllerParameterType type) const {
    // -1 stands for no controller, an unknown id and an unsuitable type alike. Nothing is logged
    // here, so the common path stays short and MissingParameter sorts out the reason.
    if (!playback_) return -1;
    const CompiledAnimatorController& compiled = playback_->compiled();
    const int index = compiled.FindParameter(id);
    return index >= 0 && Suits(compiled.parameters[static_cast<std::size_t>(index)].type, type) ? index : -1;
}

inline int Animator::ParameterIndex(int id, std::string_view name, AnimatorControllerParameterType type) const {
    const int index = ParameterPlace(id, type);
    return index >= 0 ? index : MissingParameter(id, name, type);
}

int Animator::MissingParameter(int id, std::string_view name, AnimatorControllerParameterType type) const {
    // Without a controller the id is not marked as warned, so a parameter that is really missing
    // can still be reported once a controller is set. A wrong type ends here too: asking for an
    // integer parameter as a float logs "no float parameter".
    if (!RequireController()) return -1;
    if (warned_.First('p', id))
        Log::Warning(fmt::format("Animator on \"{}\": no {} parameter {}.", gameObject().name(), TypeWord(type),
                                 Named(name, id)));
    return -1;
}

bool Animator::BadPlace(int place) const {
    if (!RequireController()) return false;
    if (warned_.First('i', place))
        Log::Warning(fmt::format("Animator on \"{}\": no parameter at place {}.", gameObject().name(), place));
    return false;
}

bool Animator::ValidLayer(int layer) const {
    if (!RequireController()) return false;
    // Valid layers run from 0 to layerCount() - 1. Callers use playback_ without a null test after
    // a true result, so the controller check above must stay in front.
    if (layer >= 0 && layer < playback_->layerCount()) return true;
    // The letter keeps the kinds of warning apart: layer 5 and IK goal 5 are separate keys, and
    // each gets its own message.
    if (warned_.First('l', layer))
        Log::Warning(fmt::format("Animator on \"{}\": no layer {}.", gameObject().name(), layer));
    return false;
}

bool Animator::ValidGoal(AvatarIKGoal goal) const {
    const int index = static_cast<int>(goal);
    // ik_ is indexed directly with the goal, so a number cast to the enum from outside 0 to 3 must
    // be stopped here.
    if (index >= 0 && index < 4) return true;
    if (warned_.First('g', index))
        Log::Warning(fmt::format("Animator on \"{}\": no IK goal {}.", gameObject().name(), index));
    return false;
}

bool Animator::HasParameter(std::string_view name) const {
    // Neither the type nor a missing controller matters here, and nothing is logged, so this can
    // be used to probe for a parameter before using it.
    return playback_ && playback_->compiled().FindParameter(AnimatorHash(name)) >= 0;
}

std::uint64_t Animator::playbackSerial() const { return playback_ ? playback_->serial() : 0; }

bool Animator::HasState(int layer, int stateId) const {
    return playback_ && playback_->compiled().FindState(layer, stateId) >= 0;
}

// Parameters.

void Animator::SetFloat(int id, float value, std::string_view name) {
    const int index = ParameterIndex(id, name, AnimatorControllerParameterType::Float);
    if (index >= 0) SetFloatAt(index, value);
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime, std::string_view name) {
    const int index = ParameterIndex(id, name, AnimatorControllerParameterType::Float);
    if (index >= 0) SetFloatAt(index, value, dampTime, deltaTime);
}

float Animator::GetFloat(int id, std::string_view name) const {
    const int index = ParameterIndex(id, name, AnimatorControllerParameterType::Float);
    return index >= 0 ? playback_->parameters()[index].number : 0.0f;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    const int index = ParameterIndex(id, name, AnimatorControllerParameterType::Int);
    if (index >= 0) playback_->parameters()[index].integer = value;
}

int Animator::GetInteger(int id, std::string_view name) const {
    const int index = ParameterIndex(id, name, AnimatorControllerParameterType::Int);
    return index >= 0 ? playback_->parameters()[index].integer : 0;
}

void Animator::SetFlag(int id, bool value, bool trigger, std::string_view name) {
    // Bool and trigger suit each other in the look-up, so this choice changes only the word used
    // in the warning.
    const auto type = trigger ? AnimatorControllerParameterType::Trigger : AnimatorControllerParameterType::Bool;
    const int index = ParameterIndex(id, name, type);
    if (index >= 0) SetBoolAt(index, value);
}

bool Animator::GetFlag(int id, std::string_view name) const {
    const int index = ParameterIndex(id, name, AnimatorControllerParameterType::Bool);
    return index >= 0 && playback_->parameters()[index].flag;
}

// Layers and states.

int Animator::layerCount() const { return playback_ ? playback_->layerCount() : 0; }

int Animator::GetLayerIndex(std::string_view name) const {
    if (!RequireController()) return -1;
    const int index = playback_->compiled().FindLayer(AnimatorHash(name));
    if (index < 0 && warned_.First('n', AnimatorHash(name)))
        Log::Warning(fmt::format("Animator on \"{}\": no layer \"{}\".", gameObject().name(), name));
    return index;
}

std::string Animator::GetLayerName(int layer) const {
    return ValidLayer(layer) ? playback_->compiled().layers[static_cast<std::size_t>(layer)].name : std::string();
}

float Animator::GetLayerWeight(int layer) const { return ValidLayer(layer) ? playback_->weight(layer) : 0.0f; }

void Animator::SetLayerWeight(int layer, float weight) {
    if (ValidLayer(layer)) playback_->SetWeight(layer, weight);
}

void Animator::RequestState(int stateId, int layer, std::string_view name, float offset, bool fixedOffset,
                            float duration, bool fixedDuration) {
    if (!RequireController()) return;
    if (layer >= 0 && !ValidLayer(layer)) return;
    const CompiledAnimatorController& compiled = playback_->compiled();
    int target = layer;
    int state = -1;
    if (layer >= 0) {
        state = compiled.FindState(layer, stateId);
    } else {
        // A negative layer means a search from layer 0 upwards, and the first layer that has the
        // state wins. If layers 1 and 2 both have it, the loop ends after l = 1 with target 1.
        for (int l = 0; l < playback_->layerCount() && state < 0; ++l) {
            state = compiled.FindState(l, stateId);
            target = l;
        }
    }
    if (state < 0) {
        // The key is the state id alone, so the same id missing from a second layer is not
        // reported again.
        if (warned_.First('s', stateId))
            Log::Warning(fmt::format("Animator on \"{}\": no state {} in {}.", gameObject().name(),
                                     Named(name, stateId),
                                     layer >= 0 ? fmt::format("layer {}", layer) : std::string("any layer")));
        return;
    }
    // A negative duration is raised to 0, while the offset is passed on as given.
    playback_->Request(target, state, offset, fixedOffset, std::max(0.0f, duration), fixedDuration);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? playback_->CurrentInfo(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? playback_->NextInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return ValidLayer(layer) && playback_->IsInTransition(layer); }

std::size_t Animator::behaviourCount() const { return playback_ ? playback_->behaviours().size() : 0; }

// The index must be below behaviourCount(), which also implies that a controller is set.
StateMachineBehaviour* Animator::behaviourAt(std::size_t index) const { return playback_->behaviours()[index].get(); }

// IK, target matching and bones.

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    if (!ValidGoal(goal)) return;
    ik_[static_cast<int>(goal)].position = position;
    ik_[static_cast<int>(goal)].positionSet = true;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    if (!ValidGoal(goal)) return;
    ik_[static_cast<int>(goal)].rotation = rotation;
    ik_[static_cast<int>(goal)].rotationSet = true;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    if (ValidGoal(goal)) ik_[static_cast<int>(goal)].positionWeight = Mathf::Clamp01(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    if (ValidGoal(goal)) ik_[static_cast<int>(goal)].rotationWeight = Mathf::Clamp01(weight);
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) {
    if (!ValidGoal(goal)) return Vector3::zero;
    // A position set by a script wins. Until then the goal follows the bone, and without a bone it
    // falls back to the animator's own position. GetIKRotation uses the same order.
    if (ik_[static_cast<int>(goal)].positionSet) return ik_[static_cast<int>(goal)].position;
    const Transform* bone = bones_.Find(transform(), GoalBone(goal));
    return bone ? bone->position() : transform().position();
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) {
    if (!ValidGoal(goal)) return Quaternion::identity;
    if (ik_[static_cast<int>(goal)].rotationSet) return ik_[static_cast<int>(goal)].rotation;
    const Transform* bone = bones_.Find(transform(), GoalBone(goal));
    return bone ? bone->rotation() : transform().rotation();
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ValidGoal(goal) ? ik_[static_cast<int>(goal)].positionWeight : 0.0f;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ValidGoal(goal) ? ik_[static_cast<int>(goal)].rotationWeight : 0.0f;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    // The order fixes the meaning of each place in lookAtWeight_: overall, body, head, eyes,
    // clamp. Each is limited to 0 to 1, so 1.5 is stored as 1.
    const float weights[5] = {weight, bodyWeight, headWeight, eyesWeight, clampWeight};
    for (int i = 0; i < 5; ++i) lookAtWeight_[i] = Mathf::Clamp01(weights[i]);
}

void Animator::MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation, AvatarTarget target,
                           const MatchTargetWeightMask& weightMask, float startNormalizedTime,
                           float targetNormalizedTime) {
    // Matching works on the base layer only and is ignored during a transition. The hash of the
    // current state goes along, and UpdateRootMotion hands the matcher the then current hash on
    // each step, so the two can be compared.
    if (!ValidLayer(0) || playback_->IsInTransition(0)) return;
    matcher_.Start(matchPosition, matchRotation, target, weightMask, startNormalizedTime, targetNormalizedTime,
                   playback_->CurrentInfo(0).fullPathHash);
}

Vector3 Animator::BodyOffset(AvatarTarget target) {
    const HumanBodyBones bone = TargetBone(target);
    if (bone == HumanBodyBones::LastBone) return Vector3::zero;
    const Transform* found = bones_.Find(transform(), bone);
    // The offset is in world space: a hand at (1, 2, 0) on an animator at (1, 0, 0) gives (0, 2,
    // 0). A missing bone counts as no offset.
    return found ? found->position() - transform().position() : Vector3::zero;
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
    const int index = static_cast<int>(bone);
    // LastBone marks the end of the list and is not a bone, so it is refused along with negative
    // numbers. A valid bone that the object lacks is not warned about here.
    if (index < 0 || index >= static_cast<int>(HumanBodyBones::LastBone)) {
        if (warned_.First('b', index))
            Log::Warning(fmt::format("Animator on \"{}\": no humanoid bone {}.", gameObject().name(), index));
        return nullptr;
    }
    return bones_.Find(transform(), bone);
}

}  // namespace engine
