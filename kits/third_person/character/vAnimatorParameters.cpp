#include "kits/third_person/character/vAnimatorParameters.h"

#include <array>

#include "engine/animation/Animator.h"

namespace {

constexpr std::array<std::string_view, vAnimatorParameters::Count> kNames = {
    "InputHorizontal", "InputVertical", "InputMagnitude", "IsGrounded",  "IsCrouching",      "IsStrafing",
    "IsSprinting",     "IsSliding",     "GroundDistance", "GroundAngle", "VerticalVelocity", "isDead"};

constexpr std::array<int, vAnimatorParameters::Count> MakeHashes() {
    std::array<int, vAnimatorParameters::Count> hashes{};
    for (std::size_t i = 0; i < kNames.size(); ++i) hashes[i] = engine::AnimatorHash(kNames[i]);
    return hashes;
}

constexpr std::array<int, vAnimatorParameters::Count> kHashes = MakeHashes();

}  // namespace

std::string_view vAnimatorParameters::Name(Id id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

int vAnimatorParameters::Hash(Id id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kHashes.size() ? kHashes[index] : 0;
}

void vAnimatorParameters::Refresh(const engine::Animator& animator) {
    const engine::AnimatorController* playing = animator.runtimeAnimatorController();
    if (playing == controller_) return;
    controller_ = playing;
    present_.reset();
    if (!playing) return;
    for (int i = 0; i < Count; ++i)
        present_.set(static_cast<std::size_t>(i), animator.HasParameter(Name(static_cast<Id>(i))));
}
