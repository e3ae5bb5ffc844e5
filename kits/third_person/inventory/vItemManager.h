#pragma once
// Stand-in for the third-person controller package: the item manager on a playable body. It makes the
// items of its list, by id, into the body's inventory, and equips and unequips them in the inventory's
// equip areas (each area's first slot): an equipped item is held as a copy of its template at the
// equip point, and a shooter weapon on that copy is the body's shooter manager's right-hand weapon
// while it is held (the weapon the manager had before comes back when the item goes). With the item
// animation an equip brings the item into the hand after its equipDelayTime, and an unequip takes the
// copy away after it; without it, both are done at once. The gameplay hub takes it from the active body.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class vEquipArea;
class vInventory;
class vShooterManager;
class vShooterWeapon;
struct vItem;

// An item the manager can make.
struct vItemData {
    int id = 0;
    std::string name;
    engine::Ref<engine::SceneObject> originalObject;  // what is held while it is equipped; may be unset
    float equipDelayTime = 0.5f;                      // s the item animation takes
};

// What AddItem is asked for.
struct vItemReference {
    int id = 0;
    int amount = 1;
    bool autoEquip = false;
    int indexArea = 0;  // the equip area it goes to
};

class vItemManager : public vBehaviour {
    ENGINE_COMPONENT(vItemManager)
public:
    std::vector<vItemData> itemListData;
    engine::Ref<vInventory> inventory;            // the body's, found at start when not set
    engine::Ref<engine::Transform> equipPoint;    // where an equipped item is held; the body when unset
    engine::Ref<vShooterManager> shooterManager;  // the body's, found at start when not set
    engine::Event<int, vItem*> onEquipItem;       // the area and the item, once the item is in hand
    engine::Event<int, vItem*> onUnequipItem;     // the area and the item, as it leaves the area

    void Start() override;

    // Makes the item of the reference's id and amount into the inventory; with autoEquip it is equipped
    // in the reference's area. `immediate`: without the item animation. An id the list does not have,
    // or a body without an inventory, is refused with a warning.
    void AddItem(const vItemReference& reference, bool immediate = false);
    // Equips the item in the area, taking the one equipped there out at once; an area the inventory
    // does not have is refused with a warning.
    void EquipItemToArea(int indexArea, const std::shared_ptr<vItem>& item, bool immediate);
    // Unequips the item equipped in the area: the area's slot empties and the shooter manager's weapon
    // is given back at once, the copy in hand goes at once or after the item animation. Nothing when
    // no item is equipped there.
    void UnequipCurrentEquipedItem(int indexArea, bool immediate);
    // The item equipped in the area (in hand or on its way), or null.
    vItem* CurrentEquippedItem(int indexArea) const;

private:
    // What an equip area holds: the item, its copy in hand, and the weapon the shooter manager had.
    struct Held {
        std::shared_ptr<vItem> item;
        engine::Ref<engine::SceneObject> copy;
        engine::Ref<vShooterWeapon> weapon;          // the copy's, while it is the manager's
        engine::Ref<vShooterWeapon> previousWeapon;  // the manager's before it
        engine::RoutineHandle pending;               // an equip with the item animation under way
    };

    vEquipArea* Area(int indexArea) const;
    Held* HeldIn(int indexArea);
    const vItemData* Data(int id) const;
    float DelayOf(int id) const;
    void TakeInHand(int indexArea);
    engine::Routine TakeInHandAfter(int indexArea, float seconds);
    void FindParts();

    std::vector<Held> held_;  // by area index
};
