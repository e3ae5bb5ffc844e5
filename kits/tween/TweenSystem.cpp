#include "kits/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "kits/tween/TweenValues.h"

namespace tween::detail {

TweenSystem* TweenSystem::Current() {
    return engine::Engine::HasCurrent() ? &engine::Engine::Current().Module<TweenSystem>() : nullptr;
}

TweenSystem* TweenSystem::Find() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindModule<TweenSystem>() : nullptr;
}

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// ---- pool

std::uint32_t TweenSystem::Allocate() {
    if (!free_.empty()) {
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    if (size_ == chunks_.size() * kChunk) {
        chunks_.push_back(std::make_unique<Node[]>(kChunk));
        // The lists grow with the pool, never while tweens merely run or are recycled.
        free_.reserve(chunks_.size() * kChunk);
        roots_.reserve(chunks_.size() * kChunk);
    }
    return size_++;
}

std::uint32_t TweenSystem::Make(Kind kind) {
    const std::uint32_t index = Allocate();
    Node& node = at(index);
    node.live = true;
    node.kind = kind;
    if (kind == Kind::Sequence) node.ease = Ease::Linear;
    roots_.push_back(index);
    ++live_;
    return index;
}

void TweenSystem::Release(std::uint32_t index) {
    Node& node = at(index);
    for (std::uint32_t child = node.firstChild; child != kNone;) {
        const std::uint32_t next = at(child).next;
        Release(child);
        child = next;
    }
    const std::uint32_t generation = node.generation;
    node = Node{};  // drops the callbacks' captures and the references now
    node.generation = generation;
    free_.push_back(index);
    --live_;
}

Node* TweenSystem::Resolve(TweenId id) {
    if (id.generation == 0 || id.index >= size_) return nullptr;
    Node& node = at(id.index);
    return node.live && !node.killed && node.generation == id.generation ? &node : nullptr;
}

void TweenSystem::MarkKilled(Node& node) {
    if (node.killed) return;
    node.killed = true;
    ++node.generation;
    for (std::uint32_t child = node.firstChild; child != kNone; child = at(child).next) MarkKilled(at(child));
}

void TweenSystem::Compact() {
    std::size_t kept = 0;
    for (const std::uint32_t index : roots_) {
        Node& node = at(index);
        if (!node.live || node.InSequence()) continue;  // released, or moved into a sequence
        if (node.killed) {
            Release(index);
            continue;
        }
        roots_[kept++] = index;
    }
    roots_.resize(kept);
}

// ---- the frame

void TweenSystem::AfterLateUpdate(float deltaTime) {
    const float unscaled = engine::Time::unscaledDeltaTime();
    // By index and up to the count at the start: tweens made by callbacks wait for the next frame.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = roots_[i];
        Node& node = at(index);
        if (!node.live || node.killed || node.InSequence()) continue;
        Advance(index, node.ignoreTimeScale ? unscaled : deltaTime);
    }
    Compact();
}

void TweenSystem::SceneUnloading() {
    for (const std::uint32_t index : roots_) {
        Node& node = at(index);
        if (node.live && !node.InSequence() && !node.hasKey && !node.hasLink) MarkKilled(node);
    }
}

void TweenSystem::Advance(std::uint32_t index, float deltaTime) {
    Node& node = at(index);
    if (!node.Watching()) return MarkKilled(node);
    if (!node.delayDone) {
        node.delayElapsed += deltaTime;
        if (node.delayElapsed < node.delay) return;
        deltaTime = node.delayElapsed - node.delay;
        node.delayDone = true;
    }
    if (!Begin(node)) return;
    node.cycleTime += deltaTime;
    for (;;) {
        const bool backward = node.loopType == LoopType::Yoyo && node.completedLoops % 2 == 1;
        if (node.cycleTime < node.duration) {
            if (Render(node, backward ? node.duration - node.cycleTime : node.cycleTime)) Notify(node, node.onUpdate);
            return;
        }
        // The cycle ends in this frame.
        if (!Render(node, backward ? 0.0f : node.duration) || !Notify(node, node.onUpdate)) return;
        ++node.completedLoops;
        if (!Notify(node, node.onStepComplete)) return;
        if (node.loops >= 0 && node.completedLoops >= node.loops) {
            Notify(node, node.onComplete);
            return MarkKilled(node);
        }
        // A restarting sequence goes back to its start by being written backwards, latest tween first.
        node.cycleTime -= node.duration;
        if (node.duration <= 0.0f) return;  // a cycle of no length ends once a frame
    }
}

bool TweenSystem::Begin(Node& node) {
    if (node.started) return true;
    node.started = true;
    if (ReadStart(node)) return true;
    MarkKilled(node);
    return false;
}

bool TweenSystem::Render(Node& node, float local) {
    if (node.IsSequence()) {
        // A sequence keeps the time on its timeline, after its curve: its tweens are placed there.
        const bool eased = node.ease != Ease::Linear && node.duration > 0.0f;
        const float time = eased ? node.duration * Evaluate(node.ease, local / node.duration) : local;
        RenderSequence(node, time);
        node.position = time;
    } else {
        const float progress = node.duration > 0.0f ? local / node.duration : 1.0f;
        if (!WriteValue(node, Evaluate(node.ease, progress))) MarkKilled(node);
        node.position = local;
    }
    return !node.killed;
}

// Forwards, the tweens are written in the order they were added; backwards, in the opposite order. Only
// tweens whose local time changed are written, so a tween that ended or has not begun leaves its
// property to the others, and one that was never reached reads its start value only when it is.
void TweenSystem::RenderSequence(Node& sequence, float local) {
    const bool forward = local >= sequence.position;
    std::uint32_t child = forward ? sequence.firstChild : sequence.lastChild;
    while (child != kNone && !sequence.killed) {
        Node& node = at(child);
        RenderChild(node, local);
        child = forward ? node.next : node.previous;
    }
}

void TweenSystem::RenderChild(Node& child, float sequenceTime) {
    if (child.killed || !child.Watching()) return;
    if (child.position < 0.0f && sequenceTime < child.startInParent) return;  // not reached yet
    const float end = child.startInParent + child.duration;
    const float local = sequenceTime >= end                   ? child.duration
                        : sequenceTime <= child.startInParent ? 0.0f
                                                              : sequenceTime - child.startInParent;
    if (local == child.position || !Begin(child)) return;
    const bool finishing = child.position < child.duration && local >= child.duration;
    if (!Render(child, local) || !Notify(child, child.onUpdate) || !finishing) return;
    if (Notify(child, child.onStepComplete)) Notify(child, child.onComplete);
}

void TweenSystem::Complete(Node& node) {
    if (!node.Watching() || !Begin(node)) return MarkKilled(node);
    const bool backward =
        node.loopType == LoopType::Yoyo && (node.loops < 0 ? node.completedLoops % 2 == 1 : node.loops % 2 == 0);
    if (!Render(node, backward ? 0.0f : node.duration)) return;
    Notify(node, node.onComplete);
    MarkKilled(node);
}

// The callback runs from a local copy: it may give its tween a new callback, or kill it, meanwhile.
bool TweenSystem::Notify(Node& node, TweenCallback& callback) {
    if (callback && !node.killed) {
        TweenCallback running = std::move(callback);
        engine::Guarded(nullptr, "A tween's callback", [&] { running(); });
        if (!callback) callback = std::move(running);
    }
    return !node.killed;
}

// ---- operations of handles and of the kit's functions

void TweenSystem::Kill(std::uint32_t index, bool complete) {
    Node& node = at(index);
    if (!node.live || node.killed) return;
    if (complete && !node.InSequence())
        Complete(node);
    else
        MarkKilled(node);
}

int TweenSystem::KillTarget(const engine::Object& key, bool complete) {
    // Chosen first, so that tweens made by completion callbacks on the same target survive.
    int chosen = 0;
    for (std::uint32_t i = 0; i < size_; ++i) {
        Node& node = at(i);
        node.marked = node.live && !node.killed && node.hasKey && node.key.get() == &key;
        if (node.marked) ++chosen;
    }
    for (std::uint32_t i = 0; i < size_ && chosen > 0; ++i) {
        Node& node = at(i);
        if (!node.marked) continue;
        node.marked = false;
        Kill(i, complete);
    }
    return chosen;
}

bool TweenSystem::AddToSequence(std::uint32_t sequence, std::uint32_t child, float position) {
    if (sequence == child) return false;
    for (std::uint32_t up = sequence; up != kNone; up = at(up).parent)
        if (up == child) return false;  // the sequence is inside the tween to add
    Node& entry = at(child);
    if (entry.InSequence() || entry.started) return false;
    Node& owner = at(sequence);
    entry.parent = sequence;
    entry.previous = owner.lastChild;
    entry.next = kNone;
    if (owner.lastChild != kNone)
        at(owner.lastChild).next = child;
    else
        owner.firstChild = child;
    owner.lastChild = child;
    entry.startInParent = position + entry.delay;
    entry.delay = 0.0f;
    entry.delayDone = true;
    entry.loops = 1;
    // The sequence, and the ones it may already sit in, last at least until this tween ends.
    float end = entry.startInParent + entry.duration;
    for (std::uint32_t up = sequence; up != kNone; up = at(up).parent) {
        Node& node = at(up);
        node.duration = std::max(node.duration, end);
        end = node.startInParent + node.duration;
    }
    return true;
}

bool TweenSystem::IsPlaying(std::uint32_t index) {
    std::uint32_t root = index;
    while (at(root).parent != kNone) root = at(root).parent;
    return at(root).delayDone;
}

}  // namespace tween::detail
