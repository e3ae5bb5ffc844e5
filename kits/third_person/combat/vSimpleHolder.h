#pragma once
// Stand-in for the third-person controller package: a simple weapon holder (a holstered weapon on
// the body). Equipping shows the holder object and hides the weapon object, unequipping the
// opposite; each switch raises its two events whether or not the objects are set. The animated
// forms pull the character animator's trigger ("EquipWeapon", "UnequipWeapon", when it has one)
// and switch equipDelayTime seconds later; the immediate forms switch at once.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
}

class vSimpleHolder : public vBehaviour {
    ENGINE_COMPONENT(vSimpleHolder)
public:
    engine::Ref<engine::SceneObject> holderObject;
    engine::Ref<engine::SceneObject> weaponObject;
    bool isEquiped = false;
    float equipDelayTime = 0.5f;  // seconds from the animation's start to the switch
    std::string equipTrigger = "EquipWeapon";
    std::string unequipTrigger = "UnequipWeapon";
    engine::Event<> onEnableHolder;
    engine::Event<> onDisableHolder;
    engine::Event<> onEnableWeapon;
    engine::Event<> onDisableWeapon;

    void Start() override {}
    // A pending switch happens once its delay has run out.
    void Update() override;

    // Nothing while a switch is pending or when already in that state.
    virtual void EquipWeapon();
    virtual void UnequipWeapon();
    virtual void EquipWeaponImmediatly();
    virtual void UnequipWeaponImmediatly();
    virtual void SetActiveHolder(bool active);
    virtual void SetActiveWeapon(bool active);

    bool isEquipping() const { return pending_ != Pending::None; }

private:
    enum class Pending { None, Equip, Unequip };
    void Begin(Pending switchTo, const std::string& trigger);

    Pending pending_ = Pending::None;
    float timer_ = 0;
};
