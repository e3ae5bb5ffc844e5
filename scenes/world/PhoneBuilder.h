#pragma once
// The phone menu's buttons: the phone button on the on-foot HUD ("MobileButton"), the phone's panel
// openers and its own close ("MobileVehiclePannel", "MobileBikePannel", "MobileRidePannel",
// "MobileGunPannel", "MobileHelicopterPannel", "MobileMobileAbilitesPannel", "DeActiveMobilePannel")
// and the pickers' entries in their panels' lists: "SelectMobileHelicopter_<i>", "SelectMobileCrocodile_<i>"
// and "SelectMobileBoat_<i>" in the helicopters panel, "SelectMobileGuns_<id>" and
// "SelectMobileAbilities_<i>". After the hub's panels and the rides.

#include <span>

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

void BuildPhone(engine::World& world, HeroPlayerSkinsHandler& hub);

// A button on the phone, named after the hub's entry it calls.
struct PhoneEntry {
    const char* name;
    void (HeroPlayerSkinsHandler::*enter)();
};

// The entries in a column of the phone at `x` (a share of the screen's width), from the top down; none
// when the hub has no phone.
void AddPhoneEntries(engine::World& world, HeroPlayerSkinsHandler& hub, std::span<const PhoneEntry> entries, float x);

}  // namespace scenes::world
