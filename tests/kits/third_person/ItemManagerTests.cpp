// The item manager: items made by id into the inventory, equipped in an equip area's slot with a copy in
// hand that the shooter manager fires, at once or after the item animation, and unequipped again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/inventory/vEquipArea.h"
#include "kits/third_person/inventory/vInventory.h"
#include "kits/third_person/inventory/vItem.h"
#include "kits/third_person/inventory/vItemManager.h"

namespace {

using namespace engine;

// A body with an inventory, one equip area of one slot, a shooter manager holding a weapon of its own,
// a hand, and an item manager that knows a rifle (id 11, with a gun on its template) and a key (id 3,
// with nothing to hold).
class ItemManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        Build([&](World& world) {
            body = &world.CreateObject("Body");
            inventory = &body->AddComponent<vInventory>();
            area = &world.CreateObject("Hands", &body->transform()).AddComponent<vEquipArea>();
            area->equipSlots.resize(1);
            hand = &world.CreateObject("RightHand", &body->transform()).transform();
            own = &world.CreateObject("OwnGun", &body->transform()).AddComponent<vShooterWeapon>();
            shooter = &body->AddComponent<vShooterManager>();
            shooter->rWeapon = own;
            SceneObject& rifle = world.CreateObject("Rifle");
            rifle.AddComponent<vShooterWeapon>();
            rifle.SetActive(false);
            manager = &body->AddComponent<vItemManager>();
            manager->equipPoint = hand;
            manager->itemListData = {{11, "Rifle", &rifle, 0.5f}, {3, "Key", {}, 0.5f}};
            manager->onEquipItem.AddListener([&](int areaIndex, vItem* item) { equipped.push_back({areaIndex, item->id}); });
            manager->onUnequipItem.AddListener([&](int, vItem* item) { unequipped.push_back(item->id); });
        });
        Step();
    }

    struct Event {
        int area, id;
        bool operator==(const Event&) const = default;
    };

    SceneObject* body = nullptr;
    vInventory* inventory = nullptr;
    vEquipArea* area = nullptr;
    Transform* hand = nullptr;
    vShooterWeapon* own = nullptr;
    vShooterManager* shooter = nullptr;
    vItemManager* manager = nullptr;
    std::vector<Event> equipped;
    std::vector<int> unequipped;
};

TEST_F(ItemManagerTest, AnItemAddedWithAutomaticEquippingComesIntoTheHandAfterItsAnimationAndTheShooterFiresIt) {
    manager->AddItem({11, 1, true, 0});
    ASSERT_EQ(inventory->items.size(), 1u);
    EXPECT_EQ(inventory->items[0]->name, "Rifle");
    ASSERT_NE(manager->CurrentEquippedItem(0), nullptr);
    EXPECT_EQ(area->equipSlots[0].item->id, 11);
    EXPECT_EQ(hand->childCount(), 0u) << "still in the item animation";
    EXPECT_EQ(shooter->rWeapon.get(), own);
    StepSeconds(0.6f);
    ASSERT_EQ(hand->childCount(), 1u);
    SceneObject& copy = hand->GetChild(0)->gameObject();
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(shooter->rWeapon.get(), copy.GetComponent<vShooterWeapon>());
    EXPECT_EQ(equipped, (std::vector<Event>{{0, 11}}));

    manager->UnequipCurrentEquipedItem(0, true);
    Step();
    EXPECT_EQ(manager->CurrentEquippedItem(0), nullptr);
    EXPECT_FALSE(area->equipSlots[0].HasItem());
    EXPECT_EQ(shooter->rWeapon.get(), own) << "the weapon it had before";
    EXPECT_EQ(hand->childCount(), 0u);
    EXPECT_EQ(unequipped, (std::vector<int>{11}));
    manager->UnequipCurrentEquipedItem(0, true);  // nothing equipped: nothing happens
    EXPECT_EQ(unequipped.size(), 1u);
}

TEST_F(ItemManagerTest, WithoutTheAnimationAnEquipIsAtOnceAndWithItAnUnequipTakesTheCopyAwayAfterIt) {
    manager->AddItem({11, 1, true, 0}, true);
    ASSERT_EQ(hand->childCount(), 1u);
    manager->UnequipCurrentEquipedItem(0, false);
    EXPECT_EQ(shooter->rWeapon.get(), own) << "given back at once";
    StepSeconds(0.3f);
    EXPECT_EQ(hand->childCount(), 1u) << "still in hand during the animation";
    StepSeconds(0.3f);
    EXPECT_EQ(hand->childCount(), 0u);

    // A second item taken out the first; an item with nothing to hold is equipped all the same.
    manager->AddItem({11, 1, true, 0}, true);
    manager->AddItem({3, 2, true, 0}, true);
    Step();
    EXPECT_EQ(manager->CurrentEquippedItem(0)->id, 3);
    EXPECT_EQ(hand->childCount(), 0u);
    EXPECT_EQ(unequipped, (std::vector<int>{11, 11}));
    EXPECT_EQ(inventory->items.back()->amount, 2);
}

TEST_F(ItemManagerTest, AnUnknownIdOrAMissingAreaIsRefusedWithAWarning) {
    manager->AddItem({99, 1, true, 0});
    EXPECT_TRUE(inventory->items.empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "Body: the item list has no item of id 99; nothing is added."));
    manager->AddItem({11, 1, true, 1});
    EXPECT_EQ(inventory->items.size(), 1u) << "kept in the inventory";
    EXPECT_EQ(manager->CurrentEquippedItem(1), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Body: there is no equip area 1 with a slot; Rifle is not equipped."));
    manager->AddItem({11, 1, false, 0});
    EXPECT_EQ(manager->CurrentEquippedItem(0), nullptr) << "added without equipping";
}

}  // namespace
