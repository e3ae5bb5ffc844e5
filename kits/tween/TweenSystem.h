#pragma once
// The engine module that runs the value-animation kit: a pool of tweens, advanced once a frame after
// the late callbacks. Game code uses Tweens.h; this is for the kit itself, its tests and benchmarks.
//
// The pool hands out entries in chunks that never move, so that a callback may make new tweens while
// the pass runs. Tweens made during the pass move from the next frame on; tweens killed are given back
// to the pool at the end of the pass, never in the middle of one, so a callback never outlives its entry.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "kits/tween/TweenNode.h"

namespace tween::detail {

// What killing by target compares: the object itself, or for a rect transform its object's transform
// (one element, one target).
const engine::Object& KeyOf(const engine::Object& target);

class TweenSystem : public engine::EngineModule {
public:
    // The running engine's module, made on first use; null when no engine runs.
    static TweenSystem* Current();
    // Null when no engine runs or no tween was ever made.
    static TweenSystem* Find();

    TweenSystem();
    ~TweenSystem() override;

    void AfterLateUpdate(float deltaTime) override;
    // Tweens that watch no object (no target, no link) end with the scene that made them.
    void SceneUnloading() override;

    // A fresh entry of `kind`, running on its own from the next tween phase.
    std::uint32_t Make(Kind kind);
    Node& at(std::uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }
    // The live entry a handle names, or null.
    Node* Resolve(TweenId id);
    TweenId IdOf(std::uint32_t index) { return {index, at(index).generation}; }

    void Kill(std::uint32_t index, bool complete);
    int KillTarget(const engine::Object& key, bool complete);
    // Puts a tween that runs on its own into a sequence at `position`; false when it cannot go there.
    bool AddToSequence(std::uint32_t sequence, std::uint32_t child, float position);
    bool IsPlaying(std::uint32_t index);

    std::size_t liveCount() const { return live_; }

private:
    static constexpr std::uint32_t kChunk = 64;

    void Advance(std::uint32_t index, float deltaTime);
    bool Begin(Node& node);
    // Writes the node at local time `local` of its cycle; false when it was killed meanwhile.
    bool Render(Node& node, float local);
    void RenderSequence(Node& sequence, float local);
    void RenderChild(Node& child, float local);
    void Complete(Node& node);
    bool Notify(Node& node, TweenCallback& callback);
    void MarkKilled(Node& node);
    void Compact();
    void Release(std::uint32_t index);
    std::uint32_t Allocate();

    std::vector<std::unique_ptr<Node[]>> chunks_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> roots_;  // tweens that run on their own, in the order they were made
    std::uint32_t size_ = 0;            // entries handed out of the chunks so far
    std::size_t live_ = 0;
};

}  // namespace tween::detail
