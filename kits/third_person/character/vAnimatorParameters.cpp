#include "kits/third_person/character/vAnimatorParameters.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"

namespace {

using Type = engine::AnimatorControllerParameterType;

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
    const engine::AnimatorController* playing = animator.runtimeAnimatorController();
    if (playing == controller_) return;
    controller_ = playing;
    present_.reset();
    if (!playing) return;
    for (int i = 0; i < Count; ++i)
        present_.set(static_cast<std::size_t>(i), animator.HasParameter(Name(static_cast<Id>(i))));
}
