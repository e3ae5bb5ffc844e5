#pragma once
// Stand-in for the third-person controller package: the draw-and-hide component of a character's
// weapons (here its melee manager's weapons): the draw/hide button shows or hides them after
// drawHideTime, a caller may do either at once, and a forced hide works whatever the button's lock.
// A weapon is drawn while its object is shown.
#include <array>

#include "engine/core/Ref.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
}
class vMeleeManager;

class vDrawHideMeleeWeapons : public vBehaviour {
    ENGINE_COMPONENT(vDrawHideMeleeWeapons)
public:
    GenericInput drawHideInput{"H", "", "DrawHide"};
    bool lockDrawHideInput = false;
    float drawHideTime = 0.3f;  // seconds a draw or hide that is not immediate takes
    engine::Ref<vMeleeManager> meleeManager;

    void Start() override;
    // A pending draw or hide completes; then the button, unless locked.
    void Update() override;

    // Nothing while a draw or hide is playing, or with nothing to draw (hide).
    virtual void DrawWeapons(bool immediately);
    virtual void HideWeapons(bool immediately);
    // Cancels a pending draw or hide and hides, whatever locks the button.
    virtual void ForceHideWeapons(bool immediately);
    void SetLockDrawHideInput(bool value) { lockDrawHideInput = value; }

    bool isEquipping() const { return pending_ != Pending::None; }
    bool HasShownWeapons() const;
    bool HasHiddenWeapons() const;

protected:
    static constexpr int kMaxWeapons = 4;
    using WeaponList = std::array<engine::SceneObject*, kMaxWeapons>;
    // The objects of the weapons this component draws and hides; returns how many.
    virtual int WeaponObjects(WeaponList& out) const;
    // Told when a draw or hide starts playing (true) and when it completes (false).
    virtual void OnEquippingChanged(bool /*equipping*/) {}

private:
    enum class Pending { None, Draw, Hide };
    void ShowWeapons(bool show);
    void Schedule(Pending action);
    void SetPending(Pending action);

    Pending pending_ = Pending::None;
    float pendingTimer_ = 0;
};
