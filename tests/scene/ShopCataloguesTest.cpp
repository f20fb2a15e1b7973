// The shop's catalogues as authored, and every kind of broken catalogue.
#include <gtest/gtest.h>

#include <functional>

#include "model/ShopItemDB.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "scene/ShopCatalogues.h"
#include "scene/ShopModels.h"

namespace vendaloo {
namespace {

using platform::json::Json;

// Reads the four shipped catalogue files, lets a test edit them as JSON and builds the shop's
// catalogues from the result. The good path checks order, pictures, templates and a few known
// items; the broken path applies one edit to a fresh copy and expects a CatalogueError with file,
// entry and reason. The array keeps the order of kShopCatalogueFiles, so index 0 is balls, 1
// ballsE, 2 bodies and 3 bodiesE, and the edits depend on it.
std::array<Json, 4> Authored() {
  std::array<Json, 4> files;
  for (size_t i = 0; i < files.size(); ++i) {
    const auto text = platform::Resources::ReadText(kShopCatalogueFiles[i].path);
    if (!text) throw std::runtime_error(std::string("cannot read ") + kShopCatalogueFiles[i].path);
    files[i] = Json::parse(*text);
  }
  return files;
}

// Turning the JSON back into text sends every edit through the same parsing and checking as a file
// from disk. Text that is not JSON cannot take this way, so the last test calls
// BuildShopCatalogues itself.
ShopCatalogues Build(const std::array<Json, 4>& files) {
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < files.size(); ++i) texts[i] = files[i].dump();
  return BuildShopCatalogues(texts);
}

TEST(ShopCataloguesTest, TheAuthoredCataloguesHoldTheShopsItemsInTabOrder) {
  const ShopCatalogues catalogues = Build(Authored());
  // Each common catalogue is followed by its epic one, balls before pilots; InTabOrder has to give
  // them in this order.
  const std::array<std::pair<const char*, const char*>, 4> tabs{
      {{"balls", "Balls"}, {"ballsE", "Epic Balls"}, {"bodies", "Pilots"}, {"bodiesE", "Epic Pilots"}}};
  const auto order = catalogues.InTabOrder();
  for (size_t i = 0; i < tabs.size(); ++i) {
    EXPECT_EQ(order[i]->DBKey(), tabs[i].first);
    EXPECT_EQ(order[i]->DisplayName, tabs[i].second);
    // Nine is the upper limit a tab may hold here, so adding a tenth item to a catalogue file
    // fails this line.
    EXPECT_LE(order[i]->GetElementsCount(), 9);
    for (const ShopItemData& item : order[i]->elementsList) {
      EXPECT_NE(item.Icon(), nullptr) << item.key;
      EXPECT_NE(item.IconOutLine, nullptr) << item.key;
      EXPECT_NE(item.RewardFill, nullptr) << item.key;
      EXPECT_NE(item.RewardOutLine, nullptr) << item.key;
      EXPECT_NE(item.ItemObject(), nullptr) << item.key;
    }
  }
  const ShopItemData* checker = catalogues.balls->Find("ball3");
  // Guards the price check below, because Find gives a null pointer for a key it does not know.
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->Price(), 600);
  EXPECT_TRUE(catalogues.balls->Find("ball0")->IsDefault());
  EXPECT_TRUE(catalogues.balls->Find("ball7")->IsLockedByDefault());
  EXPECT_TRUE(catalogues.pilots->Find("body5")->IsLockedByDefault());
  // The first look is the item's own object and the other four are secondary ones, which makes the
  // five looks in the message.
  EXPECT_EQ(catalogues.epicBalls->Find("ballE3")->ItemSecondaryObjects().size(), 4u) << "Planets: five looks";
  EXPECT_EQ(catalogues.epicPilots->Find("bodyE2")->ERarity, ERarity::epic);
  for (const ShopItemData& pilot : catalogues.pilots->elementsList)
    EXPECT_TRUE(HasPilotRig(pilot.ItemObject()->name())) << pilot.key;
}

// Each case is compared in all three parts, so a change to the wording of a reason or to the way
// an entry is written has to be made here as well.
TEST(ShopCataloguesTest, EveryBrokenCatalogueIsOneErrorNamingFileEntryAndReason) {
  using Edit = std::function<void(std::array<Json, 4>&)>;
  struct Case {
    Edit edit;
    const char* file;
    const char* entry;
    const char* reason;
  };
  // Where one edit breaks two rules, the expected error fixes which is reported. Renaming body0 to
  // body9 also removes the free pilot, yet the item's own defaultStatus is named. For a repeated
  // key it is the later item that is named, not the first.
  const Case cases[] = {
      {[](auto& f) { f[0]["items"][1].erase("price"); }, "shop/balls.json", "items[1].price", "missing"},
      {[](auto& f) { f[0]["items"][1]["price"] = "250"; }, "shop/balls.json", "items[1].price",
       "expected a whole number"},
      {[](auto& f) { f[0]["items"][1]["price"] = -1; }, "shop/balls.json", "items[1].price", "a price below 0"},
      {[](auto& f) { f[2]["items"][2]["key"] = "body1"; }, "shop/bodies.json", "items[2].key",
       "the key \"body1\" is used twice"},
      {[](auto& f) { f[1]["items"][0]["key"] = "ball3"; }, "shop/ballsE.json", "items[0].key",
       "an epic item's key must hold a capital \"E\""},
      {[](auto& f) {
         f[3]["items"][0]["key"] = "bodyE0x";
         f[3]["items"][1]["key"] = "bodyE0x";
       },
       "shop/bodiesE.json", "items[1].key", "the key \"bodyE0x\" is used twice"},
      {[](auto& f) { f[0]["items"][2]["key"] = "ballEx"; }, "shop/balls.json", "items[2].key",
       "a common item's key must not hold a capital \"E\""},
      {[](auto& f) { f[1]["items"][2]["ERarity"] = "common"; }, "shop/ballsE.json", "items[2].ERarity",
       "every item of an epic catalogue is epic"},
      {[](auto& f) { f[0]["items"][2]["ERarity"] = "rare"; }, "shop/balls.json", "items[2].ERarity",
       "unknown value \"rare\""},
      {[](auto& f) {
         f[1]["dbKey"] = "ballsEpic";
         f[0]["dbKey"] = "ballsEpic";
       },
       "shop/balls.json", "dbKey", "a common catalogue's key must not hold a capital \"E\""},
      {[](auto& f) { f[0]["items"].erase(0); }, "shop/balls.json", "items",
       "no \"ball0\", the free item every player starts with"},
      {[](auto& f) { f[2]["items"][0]["key"] = "body9"; }, "shop/bodies.json", "items[0].defaultStatus",
       "only \"body0\" is given free"},
      {[](auto& f) { f[3]["items"] = Json::array(); }, "shop/bodiesE.json", "items", "an empty catalogue"},
      {[](auto& f) { f[0]["items"][3]["itemData"] = "BallSquare"; }, "shop/balls.json", "items[3].itemData",
       "unknown ball template \"BallSquare\""},
      {[](auto& f) { f[0]["items"][4]["secondaryItemDatas"][1] = "PilotRobot"; }, "shop/balls.json",
       "items[4].secondaryItemDatas[1]", "unknown ball template \"PilotRobot\""},
      {[](auto& f) { f[2]["items"][1]["itemData"] = "PilotCat"; }, "shop/bodies.json", "items[1].itemData",
       "unknown pilot template \"PilotCat\""},
      {[](auto& f) { f[2]["items"][1]["itemData"] = "BallChecker"; }, "shop/bodies.json", "items[1].itemData",
       "the template \"BallChecker\" is not built on the pilot rig"},
      {[](auto& f) { f[2]["items"][3]["sprite"] = "IconNothing"; }, "shop/bodies.json", "items[3].sprite",
       "unknown sprite \"IconNothing\""},
      {[](auto& f) { f[0].erase("DisplayName"); }, "shop/balls.json", "DisplayName", "missing"},
      {[](auto& f) { f[0]["items"] = Json::object(); }, "shop/balls.json", "items", "expected a list"},
      {[](auto& f) { f[2]["items"][0]["defaultStatus"] = "Bought"; }, "shop/bodies.json", "items[0].defaultStatus",
       "no item starts out bought"},
      {[](auto& f) { f[3]["items"][0]["defaultStatus"] = "Equiped"; }, "shop/bodiesE.json", "items[0].defaultStatus",
       "an epic item is won, never given free"},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps one edit from leaking into the next.
    std::array<Json, 4> files = Authored();
    c.edit(files);
    try {
      Build(files);
      // Reached only when the build did not throw. ADD_FAILURE records the miss and lets the loop
      // go on, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.file << " " << c.entry;
    } catch (const CatalogueError& error) {
      EXPECT_EQ(error.file(), c.file) << c.entry;
      EXPECT_EQ(error.entry(), c.entry) << c.reason;
      EXPECT_EQ(error.reason(), c.reason) << c.entry;
      // The text of what() joins the three parts with a colon and a space, for example
      // shop/balls.json: items[1].price: missing.
      EXPECT_EQ(std::string(error.what()), std::string(c.file) + ": " + c.entry + ": " + c.reason);
    }
  }
}

TEST(ShopCataloguesTest, AFileThatIsNotJsonIsNamedWithTheParsersReason) {
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = *platform::Resources::ReadText(kShopCatalogueFiles[i].path);
  // The object is never closed and ends after a comma, so the parser fails before any entry is
  // known. The other three texts stay as shipped, so the error can only belong to index 1.
  texts[1] = "{\"dbKey\": \"ballsE\",";
  try {
    BuildShopCatalogues(texts);
    ADD_FAILURE() << "accepted broken JSON";
  } catch (const CatalogueError& error) {
    EXPECT_EQ(error.file(), "shop/ballsE.json");
    EXPECT_EQ(error.entry(), "");
    // Only the prefix is compared, because what follows is the parser's own wording.
    EXPECT_EQ(error.reason().rfind("not JSON: ", 0), 0u) << error.reason();
  }
}

}  // namespace
}  // namespace vendaloo
