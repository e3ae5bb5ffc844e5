/*
 * Wires the phone's buttons to the hub's methods. BuildPhone adds the openers and the two buttons
 * that show and close the phone, then fills the picker panels with one entry for each thing the
 * hub holds at that moment, so the hub's lists must be complete by then. AddPhoneEntries can add
 * further columns to the same phone. A canvas or panel the hub lacks is passed over without an
 * error.
 */
#include "scenes/world/PhoneBuilder.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/PowerCharges.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/GunsLayout.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

constexpr menu::Place kPhoneButton{"MobileButton", 0.05f, 0.78f, 110, 110};
constexpr menu::Place kPhoneClose{"DeActiveMobilePannel", 0.85f, 0.85f, 90, 90};

// The phone's openers, a column down its middle.
struct Opener {
    const char* name;
    void (Hub::*open)();
};
// The order is the order on the screen, from the top down.
constexpr Opener kOpeners[] = {
    {"MobileVehiclePannel", &Hub::MobileVehiclePannel},
    {"MobileBikePannel", &Hub::MobileBikePannel},
    {"MobileRidePannel", &Hub::MobileRidePannel},
    {"MobileGunPannel", &Hub::MobileGunPannel},
    {"MobileHelicopterPannel", &Hub::MobileHelicopterPannel},
    {"MobileMobileAbilitesPannel", &Hub::MobileMobileAbilitesPannel},
};
// Six openers stand at 0.8, 0.69, 0.58, 0.47, 0.36 and 0.25 of the height; a further row would
// follow at 0.14.
constexpr float kOpenersTop = 0.8f, kOpenersStep = 0.11f;
// A list's entries, a row across its panel.
constexpr float kEntriesLeft = 0.15f, kEntriesStep = 0.1f, kEntriesY = 0.5f;

// The list of a picker panel: the first child of its first child.
engine::Transform* List(const Hub::ObjectRef& panel) {
    // Null when the panel is missing or has no children, which Entries takes as nothing to fill.
    if (!panel || panel->transform().childCount() == 0) return nullptr;
    engine::Transform* frame = panel->transform().GetChild(0);
    // A frame without children serves as the list itself.
    return frame->childCount() > 0 ? frame->GetChild(0) : frame;
}

// Lays entries into one panel's row and remembers the next free slot, so several kinds of entry
// can share a panel without overlapping. It keeps references to the world and the hub, and is
// meant to live only while the row is filled.
class Entries {
public:
    // The list is looked up once, here, so the panel needs its children before this.
    Entries(World& world, Hub& hub, const Hub::ObjectRef& panel) : world_(world), hub_(hub), list_(List(panel)) {}

    // `pick(index)` on a button named after the pick and its index.
    void Add(const char* pick, void (Hub::*select)(int), int index) {
        if (!list_) return;
        const std::string name = fmt::format("{}_{}", pick, index);
        // The slot sets the place and `index` goes to the hub; the two differ once kinds are
        // mixed. After two helicopters, the first creature has index 0 but slot 2, at x 0.15 + 2 *
        // 0.1 = 0.35.
        const menu::Place place{name.c_str(), kEntriesLeft + kEntriesStep * static_cast<float>(next_++), kEntriesY, 110,
                                110};
        menu::AddButton(world_, place, *list_).onClick.AddListener(&hub_, select, index);
    }

private:
    World& world_;
    Hub& hub_;
    engine::Transform* list_;
    int next_ = 0;
};

void BuildOpeners(World& world, Hub& hub) {
    // Without a phone there is no phone button on the HUD either, as it would open nothing.
    if (!hub.MobileCanvas) return;
    engine::Transform& phone = hub.MobileCanvas->transform();
    float y = kOpenersTop;
    for (const Opener& opener : kOpeners) {
        menu::AddButton(world, {opener.name, 0.5f, y, 360, 90}, phone).onClick.AddListener(&hub, opener.open);
        y -= kOpenersStep;
    }
    menu::AddButton(world, kPhoneClose, phone).onClick.AddListener(&hub, &Hub::DeActiveMobilePannel);
    if (hub.PlayerCanvas)
        menu::AddButton(world, kPhoneButton, hub.PlayerCanvas->transform())
            .onClick.AddListener(&hub, &Hub::ActiveMobilePannel);
}

// The indices passed on are positions in the hub's own lists, except for the guns. Helicopters,
// creatures and boats go through one Entries object and so continue a single row.
void BuildPickers(World& world, Hub& hub) {
    Entries rides(world, hub, hub.MobileHelicoptersPannel);
    for (int i = 0; i < static_cast<int>(hub.Helicopter.size()); ++i)
        rides.Add("SelectMobileHelicopter", &Hub::SelectMobileHelicopter, i);
    for (int i = 0; i < static_cast<int>(hub.Crocodile.size()); ++i)
        rides.Add("SelectMobileCrocodile", &Hub::SelectMobileCrocodile, i);
    for (int i = 0; i < static_cast<int>(hub.Boat.size()); ++i)
        rides.Add("SelectMobileBoat", &Hub::SelectMobileBoat, i);
    Entries cars(world, hub, hub.MobileCarsPannel);
    for (int i = 0; i < static_cast<int>(hub.MobileCars.size()); ++i)
        cars.Add("SelectMobileCars", &Hub::SelectMobileCars, i);
    Entries bikes(world, hub, hub.MobileBikesPannel);
    for (int i = 0; i < static_cast<int>(hub.DummyBikes.size()); ++i)
        bikes.Add("SelectMobileBikes", &Hub::SelectMobileBikes, i);
    Entries guns(world, hub, hub.MobileGunsPannel);
    // Passes the gun's id rather than its position in kGuns, so the table can be reordered without
    // changing what an entry picks.
    for (const GunRow& gun : kGuns) guns.Add("SelectMobileGuns", &Hub::SelectMobileGuns, gun.id);
    Entries powers(world, hub, hub.MobileAbilitesPannel);
    for (int i = 0; i < hub::kPowers; ++i) powers.Add("SelectMobileAbilities", &Hub::SelectMobileAbilities, i);
}

}  // namespace

void BuildPhone(World& world, Hub& hub) {
    BuildOpeners(world, hub);
    BuildPickers(world, hub);
}

// The column starts at 0.7 of the height and steps down by 0.12: 0.7, 0.58, 0.46. The openers
// stand at x 0.5, so another `x` is needed to keep clear of them.
void AddPhoneEntries(World& world, Hub& hub, std::span<const PhoneEntry> entries, float x) {
    constexpr float kFirstEntry = 0.7f;     // of the screen's height
    constexpr float kEntrySpacing = 0.12f;  // of the screen's height between entries
    SceneObject* phone = hub.MobileCanvas.get();
    if (!phone) return;
    float y = kFirstEntry;
    for (const PhoneEntry& entry : entries) {
        menu::AddButton(world, menu::Place{entry.name, x, y, 360, 90}, phone->transform())
            .onClick.AddListener(&hub, entry.enter);
        y -= kEntrySpacing;
    }
}

}  // namespace scenes::world
