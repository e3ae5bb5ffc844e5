#pragma once
// The guns the hero can carry: the gun items of the playable characters' item managers, by item id,
// with the price each is locked behind on the first run (0: open; the hub stores the locks under
// "GunPrice" and the id). Ids that are no gun's are open and have no item. Read by the guns' builder.
#include <array>

namespace scenes::world {

struct GunRow {
    int id;  // the item id, which the gun panel's buttons pass
    const char* name;
    int price;  // the first run's lock
};

// Bottle shooting arms gun 10 and duck shooting gun 15, which leaves each open for good.
inline constexpr std::array kGuns{
    GunRow{10, "Pistol", 0}, GunRow{11, "Rifle", 1}, GunRow{12, "Shotgun", 1},
    GunRow{15, "Sniper", 1}, GunRow{16, "Launcher", 1},
};
inline constexpr int kGunIdCount = 17;  // the hub's locks run over the ids 0 to 16

}  // namespace scenes::world
