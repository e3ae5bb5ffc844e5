#pragma once
// Stand-in for the third-person controller package: the draw-and-hide component of a shooter
// character: the melee component's work for its melee and shooter weapons, and the immediate draw
// of a holstered gun when the player aims or shoots. The input type is a template parameter (the
// shooter-and-melee input class of the character); member definitions are in
// vDrawHideShooterWeaponsImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include "engine/core/Ref.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"

class vShooterManager;

template <class Input>
class vDrawHideShooterWeapons : public vDrawHideMeleeWeapons {
public:
    bool drawOnAim = true;      // holding the aim button draws the gun at once
    bool drawOnHipFire = true;  // so does the shot button when the manager fires from the hip
    bool drawOnShot = false;    // so does the shot button in any case
    engine::Ref<Input> shooterInput;
    engine::Ref<vShooterManager> shooterManager;

    void Start() override;
    // The melee component's step, then the immediate draw when its conditions hold.
    void Update() override;

    // The shooter input and manager are there, the basic input and the draw/hide button are not
    // locked, no custom action runs, the manager holds a current weapon that is not in hand, and a
    // button that draws (drawOnAim, drawOnHipFire, drawOnShot) is held.
    virtual bool DrawShooterWeaponImmediateConditions();

protected:
    // Those conditions without the basic input lock.
    bool DrawImmediateConditionsBesidesInputLock() const;
    int WeaponObjects(WeaponList& out) const override;
    // The input's isEquipping follows a playing draw or hide.
    void OnEquippingChanged(bool equipping) override;
};
