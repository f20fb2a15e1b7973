// The run-wide inventory and equipment managers on their own.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/EquipmentManager.h"
#include "model/InventoryManager.h"
#include "platform/Log.h"

namespace vendaloo {
namespace {

// Stands for the load that fills the managers.
class Load : public platform::Object {};

class ShopManagersTest : public ::testing::Test {
 protected:
  ShopManagersTest() { platform::Log::SetQuiet(true); }

  // Each call fills the same run-wide manager again, so items added and keys reserved since the
  // last call are gone. Owned are ball0 and ball3; ball6 is the key IsUnlocked accepts, and ball5
  // is barred from being a reward.
  InventoryManager& Inventory() {
    InventoryManager& inventory = InventoryManager::GetInstance();
    inventory.Init(*load, {"ball0", "ball3"}, [this](const std::string& key) { added.push_back(key); }, {"ball6"},
                   {"ball5"});
    return inventory;
  }
  // The order of the slot names sets the index into worn: "balls" is 0 and "bodies" is 1.
  EquipmentManager& Equipment() {
    EquipmentManager& equipment = EquipmentManager::GetInstance();
    equipment.Init(
        *load, {"balls", "bodies"},
        [this](const std::string& slot, const std::string& item) { equipped.push_back(slot + ":" + item); }, worn);
    return equipment;
  }

  // The managers accept writes as long as this object lives, so resetting it imitates a scene
  // going away.
  std::unique_ptr<Load> load = std::make_unique<Load>();
  std::vector<std::string> added;
  std::vector<std::string> equipped;
  std::array<std::string, 2> worn{"ball0", "body0"};
};

TEST_F(ShopManagersTest, OnlyAnUnownedUnreservedUnrefusedKeyCanBeAReward) {
  InventoryManager& inventory = Inventory();
  inventory.AddAsBlockedForReward("ball4");
  // Each row isolates one reason for refusal. A key that is merely unknown to the manager, such as
  // ball2, passes.
  const std::pair<const char*, bool> cases[] = {
      {"ball3", false},                    // owned
      {"ball4", false},                    // reserved in this load
      {"", false},      {"ball5", false},  // refused last
      {"ball2", true},  {"ball6", true},   // locked items can be won
  };
  for (const auto& [key, can] : cases) EXPECT_EQ(inventory.CanSetAsReward(key), can) << '"' << key << '"';
  // A new load forgets the reservations.
  Inventory();
  EXPECT_TRUE(inventory.CanSetAsReward("ball4"));
}

TEST_F(ShopManagersTest, AddingAnOwnedKeyReportsItAgain) {
  InventoryManager& inventory = Inventory();
  // Ownership doesn't filter the report: ball3 was loaded as owned and still reaches the callback,
  // just as the new ball7 does.
  inventory.AddItem("ball3");
  inventory.AddItem("ball7");
  EXPECT_EQ(added, (std::vector<std::string>{"ball3", "ball7"}));
  EXPECT_TRUE(inventory.HasItem("ball7"));
  EXPECT_TRUE(inventory.IsUnlocked("ball6"));
  // Owning and being unlocked are separate: ball7 was just added and is owned, yet it isn't
  // unlocked.
  EXPECT_FALSE(inventory.IsUnlocked("ball7"));
}

TEST_F(ShopManagersTest, EquippingTakesTheOldItemOutFirstAndWritesTheRecordsArray) {
  EquipmentManager& equipment = Equipment();
  int ball0Out = 0;
  // The callback passed to Equip belongs to the item being put on and runs when that item is later
  // taken out. So the count goes 0, 1, 2: the loaded ball0 has none, the second call runs the
  // first one's, and ball3 runs the second one's.
  equipment.Equip("ball0", "balls", [&] { ++ball0Out; });
  EXPECT_EQ(ball0Out, 0) << "the loaded item came with no callback";
  equipment.Equip("ball0", "balls", [&] { ++ball0Out; });
  EXPECT_EQ(ball0Out, 1) << "re-equipping the worn item takes it out first";
  equipment.Equip("ball3", "balls", nullptr);
  EXPECT_EQ(ball0Out, 2);
  EXPECT_EQ(worn[0], "ball3");
  EXPECT_EQ(equipped.back(), "balls:ball3");
  EXPECT_EQ(equipment.EquippedAtSlot("balls"), "ball3");
}

TEST_F(ShopManagersTest, LinkedKeysShareASlotAndUnknownKeysNameTheFirst) {
  EquipmentManager& equipment = Equipment();
  // The link gives "bodiesE" the index of "bodies", so equipping through either name writes
  // worn[1] and leaves the ball alone.
  equipment.LinqSlots("bodies", "bodiesE");
  equipment.Equip("bodyE1", "bodiesE", nullptr);
  EXPECT_EQ(worn, (std::array<std::string, 2>{"ball0", "bodyE1"}));
  EXPECT_EQ(equipment.GetEquipmentID("bodiesE"), 1);
  // An unknown slot name falls back to index 0 and isn't rejected, which is why hat1 ends up in
  // the entry of the balls.
  EXPECT_EQ(equipment.GetEquipmentID("hats"), 0);
  equipment.Equip("hat1", "hats", nullptr);
  EXPECT_EQ(worn[0], "hat1");
}

TEST_F(ShopManagersTest, WritesAfterTheFillingLoadIsGoneAreRefused) {
  // Both managers must be fetched before the reset, since the helpers pass *load to Init.
  InventoryManager& inventory = Inventory();
  EquipmentManager& equipment = Equipment();
  load.reset();
  platform::LogCapture log;
  inventory.AddItem("ball7");
  inventory.AddAsBlockedForReward("ball2");
  equipment.Equip("ball3", "balls", nullptr);
  equipment.UnEquip(0);
  // Four writes give four lines, one error each. The checks after it show that the refusals
  // changed nothing: no callback ran, ball2 isn't reserved and the record array keeps its loaded
  // values.
  EXPECT_EQ(log.lines().size(), 4u);
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, platform::LogLevel::Error) << line.text;
  EXPECT_TRUE(added.empty());
  EXPECT_TRUE(equipped.empty());
  EXPECT_FALSE(inventory.HasItem("ball7"));
  EXPECT_TRUE(inventory.CanSetAsReward("ball2"));
  EXPECT_EQ(worn, (std::array<std::string, 2>{"ball0", "body0"}));
  EXPECT_EQ(equipment.EquippedAtSlot("balls"), "");
}

}  // namespace
}  // namespace vendaloo
