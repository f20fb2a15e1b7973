/*
 * Stores layer names and a 32 by 32 collision matrix, one bit row per layer, and gives game code
 * static access to the table of the current physics world. A new table lets every pair collide.
 */
#include "platform/physics/LayerMask.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
PhysicsWorld& CurrentWorld() { return Engine::Current().Module<PhysicsWorld>(); }
// Has static lifetime because LayerToName returns it by reference for a layer out of range.
const std::string kNoName;
}  // namespace

LayerTable::LayerTable() {
  names_[0] = "Default";
  rows_.fill(0xFFFFFFFFu);
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kCount; ++layer)
    if (names_[layer] == name) return layer;
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  return layer >= 0 && layer < kCount ? names_[layer] : kNoName;
}

void LayerTable::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  names_[layer] = std::move(name);
}

void LayerTable::IgnoreLayerCollision(int a, int b, bool ignore) {
  a = Clamp(a);
  b = Clamp(b);
  if (ignore) {
    // Both rows change together, which keeps the matrix symmetric and Collide independent of
    // argument order.
    rows_[a] &= ~Bit(b);
    rows_[b] &= ~Bit(a);
  } else {
    rows_[a] |= Bit(b);
    rows_[b] |= Bit(a);
  }
}

bool LayerTable::GetIgnoreLayerCollision(int a, int b) const { return !Collide(a, b); }

int LayerMask::NameToLayer(std::string_view name) { return CurrentWorld().layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return CurrentWorld().layers().LayerToName(layer); }

void LayerMask::SetLayerName(int layer, std::string name) { CurrentWorld().SetLayerName(layer, std::move(name)); }

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= LayerTable::Bit(layer);
  return mask;
}

}  // namespace platform
