#pragma once
// The phone menu's buttons: the phone button on the on-foot HUD ("MobileButton"), the phone's panel
// openers and its own close ("MobileVehiclePannel", "MobileBikePannel", "MobileRidePannel",
// "MobileGunPannel", "MobileHelicopterPannel", "MobileMobileAbilitesPannel", "DeActiveMobilePannel")
// and the pickers' entries in their panels' lists: "SelectMobileHelicopter_<i>", "SelectMobileCrocodile_<i>"
// and "SelectMobileBoat_<i>" in the helicopters panel, "SelectMobileGuns_<id>" and
// "SelectMobileAbilities_<i>". After the hub's panels and the rides.

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

void BuildPhone(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world
