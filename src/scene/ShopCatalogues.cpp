/*
 * Turns the shop's JSON files into ShopItemDB catalogues and stops at the first bad value with an
 * error that names the file and the JSON path. A Node walks the parsed tree and carries that path
 * down, so the field readers can fail with it. ParseShopCatalogue checks one file on its own;
 * BuildShopCatalogues runs it over the four texts and adds the uniqueness checks between files.
 * LoadShopCatalogues feeds it the stored texts, while RegisterShopContent uses the same parser for
 * the content check and turns its errors into ContentError.
 */
#include "scene/ShopCatalogues.h"

#include <set>

#include "framework/utilities/FramerokExtensions.h"
#include "model/ShopItemDB.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "scene/ContentChecker.h"
#include "scene/ShopModels.h"

namespace vendaloo {

namespace {

using platform::json::Json;

// A JSON value with its path in its file, whose reads fail with that path.
struct Node {
  // Both references point into data the caller owns, so a Node must not outlive the parsed
  // document or the CatalogueFile. Only the path is its own copy.
  const CatalogueFile& file;
  const Json& json;
  std::string path;

  [[noreturn]] void Fail(const std::string& reason) const { throw CatalogueError(file.path, path, reason); }
  std::string Child(const std::string& key) const { return path.empty() ? key : path + "." + key; }
  Node At(const std::string& key) const {
    // A parent of the wrong type is reported at its own path, an absent key at the path it would
    // have had: an item without a price gives items[2].price.
    if (!json.is_object()) Fail("expected an object");
    auto found = json.find(key);
    if (found == json.end()) throw CatalogueError(file.path, Child(key), "missing");
    return {file, *found, Child(key)};
  }
  bool Has(const std::string& key) const { return json.is_object() && json.contains(key); }
  std::string String() const {
    if (!json.is_string()) Fail("expected a text");
    return json.get<std::string>();
  }
  int Integer() const {
    if (!json.is_number_integer()) Fail("expected a whole number");
    return json.get<int>();
  }
  std::vector<Node> Items() const {
    if (!json.is_array()) Fail("expected a list");
    std::vector<Node> items;
    for (size_t i = 0; i < json.size(); ++i) items.push_back({file, json[i], path + "[" + std::to_string(i) + "]"});
    return items;
  }
};

const platform::Sprite* SpriteField(const Node& item, const char* key) {
  const Node field = item.At(key);
  const std::string name = field.String();
  const platform::Sprite* sprite = FindShopSprite(name);
  if (!sprite) field.Fail("unknown sprite \"" + name + "\"");
  return sprite;
}

const platform::Prefab* TemplateField(const Node& field, CatalogueSlot slot) {
  const std::string name = field.String();
  if (slot == CatalogueSlot::Balls) {
    if (const platform::Prefab* look = FindBallLook(name)) return look;
    field.Fail("unknown ball template \"" + name + "\"");
  }
  if (const platform::Prefab* pilot = FindPilotModel(name)) return pilot;
  // Two mistakes are told apart here: a template that is registered but has no pilot rig gets its
  // own message, while a name that is not registered falls through to the general one.
  if (platform::PrefabRegistry::Find(name) && !HasPilotRig(name))
    field.Fail("the template \"" + name + "\" is not built on the pilot rig");
  field.Fail("unknown pilot template \"" + name + "\"");
}

template <class E>
E EnumField(const Node& item, const char* key) {
  const Node field = item.At(key);
  const std::string text = field.String();
  E value{};
  if (!tovarn::FramerokExtensions::TryParse(text, value)) field.Fail("unknown value \"" + text + "\"");
  return value;
}

// The first bad field throws, so an item comes back complete or not at all, and one run reports
// one mistake.
ShopItemData ParseItem(const CatalogueFile& file, const Node& item) {
  ShopItemData data;
  const Node keyField = item.At("key");
  data.key = keyField.String();
  if (data.key.empty()) keyField.Fail("an empty key");
  if (ShopItemDB::IsEpicKey(data.key) != file.epic)
    keyField.Fail(file.epic ? "an epic item's key must hold a capital \"E\""
                            : "a common item's key must not hold a capital \"E\"");
  if (item.Has("title")) data.title = item.At("title").String();
  const Node priceField = item.At("price");
  data.price = priceField.Integer();
  if (data.price < 0) priceField.Fail("a price below 0");
  data.ERarity = EnumField<ERarity>(item, "ERarity");
  if ((data.ERarity == ERarity::epic) != file.epic)
    item.At("ERarity").Fail(file.epic ? "every item of an epic catalogue is epic"
                                      : "every item of a common catalogue is common");
  data.defaultStatus = EnumField<EEquipmentStatus>(item, "defaultStatus");
  if (data.defaultStatus == EEquipmentStatus::Bought) item.At("defaultStatus").Fail("no item starts out bought");
  // The null test must come first: an epic file has no defaultItem, and comparing a string with a
  // null pointer is undefined. In shop/balls.json a default item with the key ball1 fails here,
  // because that file allows ball0 alone.
  if (data.IsDefault() && (!file.defaultItem || data.key != file.defaultItem))
    item.At("defaultStatus")
        .Fail(file.defaultItem ? std::string("only \"") + file.defaultItem + "\" is given free"
                               : "an epic item is won, never given free");
  data.itemData = TemplateField(item.At("itemData"), file.slot);
  if (item.Has("secondaryItemDatas")) {
    const Node further = item.At("secondaryItemDatas");
    // An empty list passes for a pilot; a single entry fails. For balls the order of the list is
    // kept.
    if (file.slot == CatalogueSlot::Pilots && !further.Items().empty()) further.Fail("a pilot has no further looks");
    for (const Node& look : further.Items()) data.secondaryItemDatas.push_back(TemplateField(look, file.slot));
  }
  data.sprite = SpriteField(item, "sprite");
  data.IconOutLine = SpriteField(item, "IconOutLine");
  data.RewardFill = SpriteField(item, "RewardFill");
  data.RewardOutLine = SpriteField(item, "RewardOutLine");
  return data;
}

Json ParseFile(const CatalogueFile& file, const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw CatalogueError(file.path, "", std::string("not JSON: ") + error.what());
  }
}

}  // namespace

// The base class is built first, while file and entry are still whole; the moves into the members
// come after it. The text reads like "shop/balls.json: items[2].price: a price below 0", and an
// empty entry drops the middle part.
CatalogueError::CatalogueError(std::string file, std::string entry, const std::string& reason)
    : std::runtime_error(file + ": " + (entry.empty() ? "" : entry + ": ") + reason),
      file_(std::move(file)),
      entry_(std::move(entry)),
      reason_(reason) {}

std::shared_ptr<ShopItemDB> ParseShopCatalogue(const CatalogueFile& file, const Json& json) {
  // Must run before the fields are read, because template and sprite names are looked up in tables
  // that this call fills.
  RegisterShopModels();
  const Node root{file, json, ""};
  auto catalogue = std::make_shared<ShopItemDB>();
  const Node keyField = root.At("dbKey");
  catalogue->dbKey = keyField.String();
  if (catalogue->dbKey.empty()) keyField.Fail("an empty key");
  if (ShopItemDB::IsEpicKey(catalogue->dbKey) != file.epic)
    keyField.Fail(file.epic ? "an epic catalogue's key must hold a capital \"E\""
                            : "a common catalogue's key must not hold a capital \"E\"");
  catalogue->name = catalogue->dbKey;
  catalogue->DisplayName = root.At("DisplayName").String();
  catalogue->IconActive = SpriteField(root, "IconActive");
  catalogue->IconInActive = SpriteField(root, "IconInActive");
  const Node items = root.At("items");
  if (items.Items().empty()) items.Fail("an empty catalogue");
  std::set<std::string> keys;
  for (const Node& item : items.Items()) {
    ShopItemData data = ParseItem(file, item);
    if (!keys.insert(data.key).second) item.At("key").Fail("the key \"" + data.key + "\" is used twice");
    catalogue->elementsList.push_back(std::move(data));
  }
  // ParseItem limits which item may be free but cannot notice an absent one, so presence is
  // checked once the list is complete. Epic files have a null defaultItem and skip this.
  if (file.defaultItem && !catalogue->Find(file.defaultItem))
    items.Fail(std::string("no \"") + file.defaultItem + "\", the free item every player starts with");
  return catalogue;
}

ShopCatalogues BuildShopCatalogues(const std::array<std::string, 4>& texts) {
  std::array<std::shared_ptr<ShopItemDB>, 4> built;
  // Item keys and catalogue keys sit in separate sets, so an item may share its text with a
  // catalogue. Both grow in file order, which puts the blame for a repeat on the later file.
  std::set<std::string> keys;
  std::set<std::string> catalogueKeys;
  for (size_t i = 0; i < kShopCatalogueFiles.size(); ++i) {
    const CatalogueFile& file = kShopCatalogueFiles[i];
    built[i] = ParseShopCatalogue(file, ParseFile(file, texts[i]));
    if (!catalogueKeys.insert(built[i]->dbKey).second)
      throw CatalogueError(file.path, "dbKey", "the catalogue key \"" + built[i]->dbKey + "\" is used twice");
    for (size_t item = 0; item < built[i]->elementsList.size(); ++item)
      if (!keys.insert(built[i]->elementsList[item].key).second)
        throw CatalogueError(file.path, "items[" + std::to_string(item) + "].key",
                             "the key \"" + built[i]->elementsList[item].key + "\" is used by another catalogue");
  }
  // Ties table positions to members, so a change in the order of kShopCatalogueFiles must be
  // repeated here.
  return {built[0], built[1], built[2], built[3]};
}

void RegisterShopContent() {
  for (size_t i = 0; i < kShopCatalogueFiles.size(); ++i) {
    // The index is captured by value, because the callback can run after the loop variable is
    // gone.
    RegisterContentFile(kShopCatalogueFiles[i].path, [i](const ContentNode& root) {
      std::shared_ptr<ShopItemDB> catalogue;
      try {
        catalogue = ParseShopCatalogue(kShopCatalogueFiles[i], root.json());
      } catch (const CatalogueError& error) {
        throw ContentError(error.entry(), error.reason());
      }
      // The earlier files passed their own checks already.
      for (size_t earlier = 0; earlier < i; ++earlier) {
        const auto text = platform::Resources::ReadText(kShopCatalogueFiles[earlier].path);
        // With exceptions switched off, text that does not parse gives a discarded value, which is
        // not an object and is skipped on the next line. Trouble in an earlier file is therefore
        // not blamed on this one.
        const Json other = text ? Json::parse(*text, nullptr, false) : Json();
        if (!other.is_object() || !other.contains("items") || !other["items"].is_array()) continue;
        for (const Json& item : other["items"]) {
          if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) continue;
          const std::string key = item["key"].get<std::string>();
          for (size_t own = 0; own < catalogue->elementsList.size(); ++own)
            if (catalogue->elementsList[own].key == key)
              throw ContentError("items[" + std::to_string(own) + "].key",
                                 "the key \"" + key + "\" is used by another catalogue");
        }
      }
    });
  }
}

const ShopCatalogues& LoadShopCatalogues() {
  // Built on the first call and shared by later ones. If the build throws, the static stays
  // uninitialised and the next call tries again.
  static const ShopCatalogues catalogues = [] {
    std::array<std::string, 4> texts;
    for (size_t i = 0; i < kShopCatalogueFiles.size(); ++i) {
      const auto text = platform::Resources::ReadText(kShopCatalogueFiles[i].path);
      if (!text) throw CatalogueError(kShopCatalogueFiles[i].path, "", "missing or unreadable");
      texts[i] = *text;
    }
    return BuildShopCatalogues(texts);
  }();
  return catalogues;
}

}  // namespace vendaloo
