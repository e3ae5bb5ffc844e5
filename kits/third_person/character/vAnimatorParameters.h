#pragma once
// Stand-in for the third-person controller package: the animator parameters its animator layer
// writes, and which of them the controller being played has (so that a small controller without
// some of them plays quietly).
//
// The animator's vocabulary is declared once per layer: the kit's animator layer and character, the
// pack and each ability keep a table of the parameters they write or branch on (vAnimatorParameter)
// and of the states they play by name (vAnimatorStateName). The code uses the table's ids; a
// controller builder adds the tables with AddAnimatorParameters and builds states and transitions
// only, naming what the tables declare.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorTypes.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

struct vAnimatorParameter {
    std::string_view name;
    engine::AnimatorControllerParameterType type;
    int id;  // the animator's hash of the name

    constexpr vAnimatorParameter(std::string_view name_, engine::AnimatorControllerParameterType type_)
        : name(name_), type(type_), id(engine::AnimatorHash(name_)) {}
};

struct vAnimatorStateName {
    std::string_view name;
    int id;  // the animator's hash of the name

    constexpr explicit vAnimatorStateName(std::string_view name_) : name(name_), id(engine::AnimatorHash(name_)) {}
};

// Adds each declared parameter that the controller does not hold yet, at its type's default value;
// one that layers share is added once. A name the controller already holds as another type keeps that
// type, with a warning naming both.
void AddAnimatorParameters(engine::AnimatorController& controller, std::span<const vAnimatorParameter> declared);

class vAnimatorParameters {
public:
    enum Id {
        InputHorizontal,
        InputVertical,
        InputMagnitude,
        IsGrounded,
        IsCrouching,
        IsStrafing,
        IsSprinting,
        IsSliding,
        GroundDistance,
        GroundAngle,
        VerticalVelocity,
        IsDead,
        Count
    };

    // Every parameter of the animator layer, in the order of Id.
    static std::span<const vAnimatorParameter> Declared();
    static std::string_view Name(Id id);
    static int Hash(Id id);

    vAnimatorParameters() { place_.fill(kAbsent); }

    // Looks the parameters' places up again when the animator has taken up a controller since the last
    // time (its playback serial differs); cheap otherwise, so call it before each frame's writes.
    void Refresh(const engine::Animator& animator);
    bool Has(Id id) const { return place_[static_cast<std::size_t>(id)] != kAbsent; }

    // Writes to the animator last refreshed; nothing when its controller lacks the parameter.
    void WriteBool(engine::Animator& animator, Id id, bool value) const;
    void WriteFloat(engine::Animator& animator, Id id, float value) const;
    // Damped over the frame's delta time when dampTime > 0; set at once otherwise.
    void WriteDampedFloat(engine::Animator& animator, Id id, float value, float dampTime) const;

private:
    template <class ByPlace, class ById>
    void Write(Id id, ByPlace&& byPlace, ById&& byId) const;

    static constexpr int kAbsent = -1;
    static constexpr int kOtherType = -2;  // held with another type: written by id, which reports it

    std::uint64_t serial_ = 0;
    std::array<int, Count> place_;
};

// The character's hit reaction, written when a hit plays one and the controller has them.
struct vCharacterAnimatorParameters {
    using Type = engine::AnimatorControllerParameterType;
    static constexpr vAnimatorParameter ReactionID{"ReactionID", Type::Int};
    static constexpr vAnimatorParameter TriggerReaction{"TriggerReaction", Type::Trigger};
    static constexpr std::array kDeclared{ReactionID, TriggerReaction};
};
