#pragma once
// Stand-in for the third-person controller package: the health controller (health, recovery,
// damage intake, death), base of every character and of the pack's vehicles, and on its own the
// health of a prop or a training dummy. A subclass added as a component declares its own
// ENGINE_COMPONENT, so that a copy keeps its class.
#include "engine/core/Event.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
}

class vHealthController : public vBehaviour, public vIDamageReceiver {
    ENGINE_COMPONENT(vHealthController)
public:
    int maxHealth = 100;
    float currentHealth = 100;
    bool fillHealthOnStart = true;
    bool isDead = false;
    float healthRecovery = 0;       // health per second once the recovery delay has run out
    float healthRecoveryDelay = 0;  // seconds without damage before recovery starts
    float currentHealthRecoveryDelay = 0;

    engine::Event<float> onChangeHealth;
    engine::Event<const vDamage&> onStartReceiveDamage;
    engine::Event<const vDamage&> onReceiveDamage;
    engine::Event<engine::SceneObject*> onDead;

    float MaxHealth() const { return static_cast<float>(maxHealth); }

    // Takes the record's value off the current health (never below 0) while there is health left,
    // then raises the damage events; a hit that empties the health kills.
    void TakeDamage(vDamage damage) override;
    // Sets the current health (clamped to 0..maximum); 0 kills.
    virtual void ChangeHealth(int value);
    virtual void AddHealth(int value);
    // Sets the maximum health (never negative); the current health is kept within it.
    virtual void ChangeMaxHealth(int value);
    // Back to full health (or the given amount), alive again.
    virtual void ResetHealth();
    virtual void ResetHealth(float health);

    void Start() override;
    void Update() override;

protected:
    // Marks the controller dead and raises onDead when the health has run out.
    virtual void CheckHealth();
    void HealthRecovery(float deltaTime);
    void SetCurrentHealth(float value);

private:
    void ClampSettings();
};
