// The inventory: its window opened and closed by its button, and equip areas whose slots take items.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/inventory/vEquipArea.h"
#include "kits/third_person/inventory/vInventory.h"
#include "kits/third_person/inventory/vItem.h"

namespace {

using namespace engine;

// Equips and removes items in an area on a child of the character, and taps the inventory's
// button, with listeners that record each event so its order and count can be checked.
class InventoryTest : public engine::testing::EngineTest {};

TEST_F(InventoryTest, AnEquipAreaTakesItemsIntoItsSlotsAndTheInventoryOpensByItsButton) {
    SceneObject& character = Create("Character");
    auto& inventory = character.AddComponent<vInventory>();
    SceneObject& hands = Create("Hands", &character.transform());
    auto& area = hands.AddComponent<vEquipArea>();
    // Gives valid slot indexes 0 and 1, so index 2 further down is the first one out of range.
    area.equipSlots.resize(2);
    std::vector<bool> opened;
    inventory.onOpenCloseInventory.AddListener([&](bool open) { opened.push_back(open); });
    std::vector<int> picked, unequipped;
    area.onPickUpItemCallBack.AddListener([&](vEquipArea*, vEquipSlot* slot) { picked.push_back(slot->item->id); });
    area.onUnequipItem.AddListener([&](vEquipArea*, vEquipSlot*) { unequipped.push_back(1); });
    // The inventory's list of areas is read only after this step.
    Step();
    ASSERT_EQ(inventory.equipAreas.size(), 1u);  // found under the character
    EXPECT_EQ(inventory.equipAreas[0].get(), &area);

    // A step after each tap keeps the two presses apart; the first opens the window and the second
    // closes it.
    Tap("Back");
    Step();
    Tap("Back");
    Step();
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));

    area.AddItemToEquipSlot(0, std::make_shared<vItem>(vItem{7, "Pistol", 1}));
    // Slot 0 is still occupied, so this one call raises both events: picked becomes 7, 8 and
    // unequipped grows to one entry.
    area.AddItemToEquipSlot(0, std::make_shared<vItem>(vItem{8, "Rifle", 1}));  // takes the pistol out
    EXPECT_EQ(picked, (std::vector<int>{7, 8}));
    EXPECT_EQ(unequipped.size(), 1u);
    EXPECT_EQ(area.equipSlots[0].item->id, 8);
    area.AddItemToEquipSlot(2, std::make_shared<vItem>());
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "Hands: equip slot 2 does not exist or takes no item; the item is not equipped"));
    // Takes the slot itself rather than its index, and raises the second unequip event.
    area.RemoveItemOfEquipSlot(area.equipSlots[0]);
    EXPECT_FALSE(area.equipSlots[0].HasItem());
    EXPECT_EQ(unequipped.size(), 2u);
}

}  // namespace
