/*
 * Carries out the operations of tween handles, which hold only an id and own nothing. Each call
 * looks the id up in the tween system afresh and does nothing when no live tween answers to it.
 * Settings are written straight into the node found; playing state, killing and adding to a
 * sequence are passed on to the system. The sequence builders differ only in how they work out a
 * tween's place on the timeline.
 */
#include "kits/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "kits/tween/TweenSystem.h"

namespace tween {

namespace {

using detail::Node;
using detail::TweenSystem;

Node* Resolve(TweenId id) {
    TweenSystem* system = TweenSystem::Find();
    return system ? system->Resolve(id) : nullptr;
}

// Negative, infinite and NaN times all become 0, so a bad delay cannot keep a tween from starting.
float Seconds(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

}  // namespace

bool TweenHandle::IsActive() const { return Resolve(id_) != nullptr; }

// The system can be used without a null test here, because an id only resolves when a system
// exists.
bool TweenHandle::IsPlaying() const { return Resolve(id_) && TweenSystem::Find()->IsPlaying(id_.index); }

void TweenHandle::Kill(bool complete) {
    if (Resolve(id_)) TweenSystem::Find()->Kill(id_.index, complete);
}

void TweenHandle::ApplyEase(Ease ease) const {
    if (Node* node = Resolve(id_)) node->ease = ease;
}

void TweenHandle::ApplyLoops(int loops, LoopType type) const {
    Node* node = Resolve(id_);
    // A tween in a sequence keeps its loops. Otherwise any negative count is stored as -1 and 0 is
    // raised to 1.
    if (!node || node->InSequence()) return;
    node->loops = loops < 0 ? -1 : std::max(1, loops);
    node->loopType = type;
}

void TweenHandle::ApplyDelay(float seconds) const {
    Node* node = Resolve(id_);
    if (node && !node->InSequence()) node->delay = Seconds(seconds);
}

void TweenHandle::ApplyIgnoreTimeScale(bool ignore) const {
    if (Node* node = Resolve(id_)) node->ignoreTimeScale = ignore;
}

void TweenHandle::ApplyTarget(engine::Object& target) const {
    Node* node = Resolve(id_);
    if (!node) return;
    // The tween is filed under what KeyOf returns for the target, which need not be the target
    // itself.
    node->key = engine::Ref<engine::Object>(const_cast<engine::Object*>(&detail::KeyOf(target)));
    node->hasKey = true;
}

void TweenHandle::ApplyLink(engine::Object& owner) const {
    Node* node = Resolve(id_);
    if (!node) return;
    node->link = engine::Ref<engine::Object>(&owner);
    node->hasLink = true;
}

void TweenHandle::ApplyOnComplete(TweenCallback callback) const {
    if (Node* node = Resolve(id_)) node->onComplete = std::move(callback);
}

void TweenHandle::ApplyOnStepComplete(TweenCallback callback) const {
    if (Node* node = Resolve(id_)) node->onStepComplete = std::move(callback);
}

void TweenHandle::ApplyOnUpdate(TweenCallback callback) const {
    if (Node* node = Resolve(id_)) node->onUpdate = std::move(callback);
}

namespace {

// Adds `tween` to `sequence` at the place `where` gives from the sequence's entry.
template <class Where>
void AddTo(TweenId sequence, const TweenHandle& tween, Where&& where) {
    Node* owner = Resolve(sequence);
    Node* entry = Resolve(tween.id());
    if (!owner || !entry) return;
    if (!owner->IsSequence()) return engine::Log::Warning("A tween can only be added to a sequence");
    // The place is worked out before the call, so it comes from the sequence as it stands without
    // the new tween.
    if (!TweenSystem::Find()->AddToSequence(sequence.index, tween.id().index, where(*owner)))
        engine::Log::Warning("A tween that has started, or is in a sequence already, cannot be added to a sequence");
}

}  // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
    AddTo(id_, tween, [](const Node& owner) { return owner.duration; });
    // Only a tween that sits in this sequence moves the mark that Join uses. Its start is read
    // back from the node, since its delay may have shifted it from the place asked for.
    if (Node* entry = Resolve(tween.id()); entry && entry->parent == id_.index) {
        if (Node* owner = Resolve(id_)) owner->lastAppendAt = entry->startInParent;
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    AddTo(id_, tween, [](const Node& owner) { return owner.lastAppendAt; });
    return *this;
}

Sequence& Sequence::Insert(float position, const TweenHandle& tween) {
    AddTo(id_, tween, [position](const Node&) { return Seconds(position); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Node* owner = Resolve(id_);
    // Only the length grows: the next Append starts after the pause, while a Join still lines up
    // with the tween appended before it.
    if (owner && owner->IsSequence()) owner->duration += Seconds(seconds);
    return *this;
}

}  // namespace tween
