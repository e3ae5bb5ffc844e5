#pragma once
// Which running abilities a starting one may end. Each ability that can start from others keeps one
// table of rules, walked in order; a rule names an ability the starter may find running (how the
// motor tells that it runs, and that ability's own stop) and the starter's switch for it:
//   - the start condition holds only while no running ability's switch is off (MayStartFrom);
//   - CheckChainedAction ends, in table order, every running ability whose switch is on (EndChained).
// A rule without a switch either always lets the start go on and always ends the ability
// (ChainAllow::Always), never lets it start while that ability runs and leaves it alone
// (ChainAllow::Never), or lets it start and run beside that ability, which it never ends
// (ChainAllow::Beside). A new ability joins a table with one rule, and joins ChainedAbilities once.
//
// An ability counts as running from the moment it takes the hero's hold until it gives it back (a
// rider getting on or off, a hook thrown before it flies). When the starter then takes the hold, it
// runs beside the holders its rules let it start from (RunsBeside), until its CheckChainedAction ends
// them; the hold ends every other holder first (abilities/core/HeroHold.h).
namespace engine {
class Component;
}
class zkThirdPersonMotor;

// An ability a starting one may find running, as the motor sees it.
struct ChainedAbility {
    bool (*running)(const zkThirdPersonMotor& motor);
    void (*stop)(zkThirdPersonMotor& motor);
    // The component that takes the hero's hold for it, or null when the hero has none.
    const engine::Component* (*holder)(const zkThirdPersonMotor& motor);
};

// The motor's abilities that another may end, each with its own stop.
struct ChainedAbilities {
    static const ChainedAbility VehicleRider;   // Interrupt
    static const ChainedAbility GrapplingHook;  // Interrupt
    static const ChainedAbility GrapplingRope;  // on action; Interrupt
    // On action or pulling the hero; only one on action is interrupted, a rope that only pulls goes on.
    static const ChainedAbility GrapplingRopeOrItsPull;
    static const ChainedAbility Motorcycle;  // seated, getting on or off; ExitByForce(false): a dismount without ragdoll
    static const ChainedAbility SoftFlying;  // ExitActionState
    static const ChainedAbility Swimming;    // ExitWater
    static const ChainedAbility WallRun;     // ExitActionState(false)
    static const ChainedAbility FreeClimb;   // the hero holds a wall; Interrupt
    static const ChainedAbility Ladder;      // from the entry to letting go; ExitLadder
};

enum class ChainAllow { BySwitch, Always, Never, Beside };

template <class Starter>
struct ChainRule {
    const ChainedAbility* ability;
    bool Starter::*allowFrom = nullptr;  // the starter's switch, with ChainAllow::BySwitch
    ChainAllow allow = ChainAllow::BySwitch;

    constexpr ChainRule(const ChainedAbility& ability_, bool Starter::*allowFrom_)
        : ability(&ability_), allowFrom(allowFrom_) {}
    constexpr ChainRule(const ChainedAbility& ability_, ChainAllow allow_) : ability(&ability_), allow(allow_) {}

    // The starter may start while the ability runs.
    bool Allows(const Starter& starter) const {
        if (allow == ChainAllow::BySwitch) return starter.*allowFrom;
        return allow == ChainAllow::Always || allow == ChainAllow::Beside;
    }
    // ... and ends it when its CheckChainedAction comes.
    bool Ends(const Starter& starter) const { return allow != ChainAllow::Beside && Allows(starter); }
};

template <class Starter, class Rules>
bool MayStartFrom(const Starter& starter, const zkThirdPersonMotor& motor, const Rules& rules) {
    for (const ChainRule<Starter>& rule : rules)
        if (rule.ability->running(motor) && !rule.Allows(starter)) return false;
    return true;
}

template <class Starter, class Rules>
void EndChained(const Starter& starter, zkThirdPersonMotor& motor, const Rules& rules) {
    for (const ChainRule<Starter>& rule : rules)
        if (rule.ability->running(motor) && rule.Ends(starter)) rule.ability->stop(motor);
}

// A starter's `beside` test for the hero's hold (HeroHold::Acquire): it runs beside a holder when one
// of its rules names the ability that holds and lets it start from it.
template <class Starter, const auto& Rules>
bool RunsBeside(const engine::Component& starter, const engine::Component& holder, const zkThirdPersonMotor& motor) {
    for (const ChainRule<Starter>& rule : Rules)
        if (rule.ability->holder && rule.ability->holder(motor) == &holder)
            return rule.Allows(static_cast<const Starter&>(starter));
    return false;
}
