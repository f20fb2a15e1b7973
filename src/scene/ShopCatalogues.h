#pragma once
// The shop's four catalogues, read from assets/shop/ in tab order: common balls, epic balls,
// common pilots, epic pilots. Their items name templates and sprites of ShopModels.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Json.h"

namespace vendaloo {

class ShopItemDB;

// What is wrong with a catalogue: its file, the JSON path of the entry and the reason.
class CatalogueError : public std::runtime_error {
 public:
  CatalogueError(std::string file, std::string entry, const std::string& reason);
  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string entry_;
  std::string reason_;
};

enum class CatalogueSlot { Balls, Pilots };

struct CatalogueFile {
  const char* path;  // under assets/
  CatalogueSlot slot;
  bool epic;
  const char* defaultItem;  // the free item a common catalogue must hold; none for an epic one
};

inline constexpr std::array<CatalogueFile, 4> kShopCatalogueFiles{{
    {"shop/balls.json", CatalogueSlot::Balls, false, "ball0"},
    {"shop/ballsE.json", CatalogueSlot::Balls, true, nullptr},
    {"shop/bodies.json", CatalogueSlot::Pilots, false, "body0"},
    {"shop/bodiesE.json", CatalogueSlot::Pilots, true, nullptr},
}};

struct ShopCatalogues {
  std::shared_ptr<ShopItemDB> balls, epicBalls, pilots, epicPilots;
  std::array<ShopItemDB*, 4> InTabOrder() const {
    return {balls.get(), epicBalls.get(), pilots.get(), epicPilots.get()};
  }
};

// One catalogue from its parsed file; throws CatalogueError.
std::shared_ptr<ShopItemDB> ParseShopCatalogue(const CatalogueFile& file, const platform::json::Json& root);
// Reads, checks and builds the four catalogues, once a run; throws CatalogueError. Keys must be
// unique over all four.
const ShopCatalogues& LoadShopCatalogues();
// The same from given texts, in the order of kShopCatalogueFiles (tests, benchmarks).
ShopCatalogues BuildShopCatalogues(const std::array<std::string, 4>& texts);
// Registers the four files with the start-up content check; a key used by an earlier file is
// reported in the later one.
void RegisterShopContent();

}  // namespace vendaloo
