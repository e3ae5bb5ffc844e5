/*
 * Ties the ids of the animator layer to names, hashes and places in the played controller.
 * AddAnimatorParameters puts declared parameters into a controller; at run time Refresh caches one
 * place per id, and the write methods use that cache to choose between a write by place, a write
 * by hash and no write. Until Refresh first sees a serial other than 0, the places are all absent
 * and writes do nothing.
 */
#include "kits/third_person/character/vAnimatorParameters.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace {

using Type = engine::AnimatorControllerParameterType;

// Rows are indexed by Id, so their order must match the enum. A missing row fails to compile, as
// vAnimatorParameter has no default constructor, but swapped rows compile and write the wrong
// parameter.
constexpr std::array<vAnimatorParameter, vAnimatorParameters::Count> kDeclared = {{
    {"InputHorizontal", Type::Float},
    {"InputVertical", Type::Float},
    {"InputMagnitude", Type::Float},
    {"IsGrounded", Type::Bool},
    {"IsCrouching", Type::Bool},
    {"IsStrafing", Type::Bool},
    {"IsSprinting", Type::Bool},
    {"IsSliding", Type::Bool},
    {"GroundDistance", Type::Float},
    {"GroundAngle", Type::Float},
    {"VerticalVelocity", Type::Float},
    {"isDead", Type::Bool},
}};

const char* TypeName(Type type) {
    switch (type) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    return "parameter";
}

}  // namespace

void AddAnimatorParameters(engine::AnimatorController& controller, std::span<const vAnimatorParameter> declared) {
    for (const vAnimatorParameter& parameter : declared) {
        // Matches by name alone, so a type conflict reaches the warning below instead of adding a
        // second parameter of the same name.
        const auto held = std::find_if(controller.parameters.begin(), controller.parameters.end(),
                                       [&](const auto& p) { return p.name == parameter.name; });
        if (held == controller.parameters.end()) {
            controller.AddParameter(std::string(parameter.name), parameter.type);
        } else if (held->type != parameter.type) {
            engine::Log::Warning(
                "The animator controller \"{}\" holds \"{}\" of type {}; another layer declares it of type {}. It "
                "keeps type {}.",
                controller.name, held->name, TypeName(held->type), TypeName(parameter.type), TypeName(held->type));
        }
    }
}

std::span<const vAnimatorParameter> vAnimatorParameters::Declared() { return kDeclared; }

std::string_view vAnimatorParameters::Name(Id id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kDeclared.size() ? kDeclared[index].name : std::string_view{};
}

int vAnimatorParameters::Hash(Id id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kDeclared.size() ? kDeclared[index].id : 0;
}

void vAnimatorParameters::Refresh(const engine::Animator& animator) {
    const std::uint64_t serial = animator.playbackSerial();
    // Only the serial is compared, not the animator, so one instance should serve one animator.
    if (serial == serial_) return;
    serial_ = serial;
    for (std::size_t i = 0; i < kDeclared.size(); ++i) {
        const int place = animator.ParameterPlace(kDeclared[i].id, kDeclared[i].type);
        // A negative place with the name still present means the type differs: a controller
        // holding IsSliding as a float gives kOtherType, one without it kAbsent.
        place_[i] = place >= 0 ? place : animator.HasParameter(kDeclared[i].name) ? kOtherType : kAbsent;
    }
}

// A parameter the controller holds is written by place; one it holds with another type by id, which
// reports it; an absent one not at all.
template <class ByPlace, class ById>
void vAnimatorParameters::Write(Id id, ByPlace&& byPlace, ById&& byId) const {
    // Unlike in Name and Hash there is no range check, so id must be below Count.
    const int place = place_[static_cast<std::size_t>(id)];
    if (place >= 0)
        byPlace(place);
    else if (place == kOtherType)
        byId(Hash(id));
}

void vAnimatorParameters::WriteBool(engine::Animator& animator, Id id, bool value) const {
    Write(
        id, [&](int place) { animator.SetBoolAt(place, value); }, [&](int hash) { animator.SetBool(hash, value); });
}

void vAnimatorParameters::WriteFloat(engine::Animator& animator, Id id, float value) const {
    Write(
        id, [&](int place) { animator.SetFloatAt(place, value); }, [&](int hash) { animator.SetFloat(hash, value); });
}

void vAnimatorParameters::WriteDampedFloat(engine::Animator& animator, Id id, float value, float dampTime) const {
    // The negated test sends NaN down the undamped path along with 0 and negative times.
    if (!(dampTime > 0)) return WriteFloat(animator, id, value);
    const float deltaTime = engine::Time::deltaTime();
    Write(
        id, [&](int place) { animator.SetFloatAt(place, value, dampTime, deltaTime); },
        [&](int hash) { animator.SetFloat(hash, value, dampTime, deltaTime); });
}
