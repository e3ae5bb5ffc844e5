/*
 * Keeps health between 0 and the maximum, recovers it over time and reports death once. Changes go
 * through SetCurrentHealth, which clamps and announces them; the damage and change methods then
 * call CheckHealth, which raises onDead. Healing doesn't clear isDead; here only ResetHealth does.
 */
#include "kits/third_person/health/vHealthController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

void vHealthController::Start() {
    // Must come first: the fill and its clamp both use maxHealth.
    ClampSettings();
    if (fillHealthOnStart) SetCurrentHealth(MaxHealth());
    currentHealthRecoveryDelay = 0;
}

void vHealthController::Update() { HealthRecovery(engine::Time::deltaTime()); }

void vHealthController::ClampSettings() {
    if (maxHealth < 0) {
        engine::Log::Warning("{}: maxHealth {} is negative, using 0", gameObject().name(), maxHealth);
        maxHealth = 0;
    }
    if (healthRecovery < 0) {
        engine::Log::Warning("{}: healthRecovery {} is negative, using 0", gameObject().name(), healthRecovery);
        healthRecovery = 0;
    }
    if (healthRecoveryDelay < 0) {
        engine::Log::Warning("{}: healthRecoveryDelay {} is negative, using 0", gameObject().name(),
                             healthRecoveryDelay);
        healthRecoveryDelay = 0;
    }
}

void vHealthController::TakeDamage(vDamage damage) {
    onStartReceiveDamage.Invoke(damage);
    if (currentHealth > 0) {
        // A negative value counts as 0 and cannot heal, yet the hit still restarts the recovery
        // delay.
        const int loss = engine::Mathf::Max(damage.damageValue, 0);
        currentHealthRecoveryDelay = healthRecoveryDelay;
        SetCurrentHealth(currentHealth - static_cast<float>(loss));
    }
    CheckHealth();
    onReceiveDamage.Invoke(damage);
}

void vHealthController::ChangeHealth(int value) {
    SetCurrentHealth(static_cast<float>(value));
    CheckHealth();
}

void vHealthController::AddHealth(int value) {
    SetCurrentHealth(currentHealth + static_cast<float>(value));
    CheckHealth();
}

void vHealthController::ChangeMaxHealth(int value) {
    maxHealth = engine::Mathf::Max(value, 0);
    if (currentHealth > MaxHealth()) SetCurrentHealth(MaxHealth());
    CheckHealth();
}

void vHealthController::ResetHealth() { ResetHealth(MaxHealth()); }

void vHealthController::ResetHealth(float health) {
    SetCurrentHealth(health);
    // Set directly rather than through CheckHealth, so a reset to 0 marks it dead without raising
    // onDead.
    isDead = currentHealth <= 0;
    currentHealthRecoveryDelay = 0;
}

void vHealthController::CheckHealth() {
    if (isDead || currentHealth > 0) return;
    isDead = true;
    onDead.Invoke(&gameObject());
}

void vHealthController::HealthRecovery(float deltaTime) {
    if (isDead || healthRecovery <= 0 || currentHealth >= MaxHealth()) return;
    if (currentHealthRecoveryDelay > 0) {
        currentHealthRecoveryDelay -= deltaTime;
        // The frame that uses up the delay heals nothing; recovery starts on the next Update.
        return;
    }
    SetCurrentHealth(currentHealth + healthRecovery * deltaTime);
}

void vHealthController::SetCurrentHealth(float value) {
    // A hit of 15 at 5 health gives -10, stored as 0; a result equal to the current health raises
    // no event.
    const float clamped = engine::Mathf::Clamp(value, 0.0f, MaxHealth());
    if (clamped == currentHealth) return;
    currentHealth = clamped;
    onChangeHealth.Invoke(currentHealth);
}
