#pragma once
// Layers: 32 named layers ("Default" is 0) and the matrix of the layer pairs that collide.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class LayerTable {
 public:
  static constexpr int kCount = 32;
  LayerTable();

  int NameToLayer(std::string_view name) const;  // -1 when no layer has the name
  const std::string& LayerToName(int layer) const;
  void SetLayerName(int layer, std::string name);

  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool Collide(int a, int b) const { return (rows_[Clamp(a)] >> Clamp(b)) & 1u; }
  std::uint32_t CollisionMask(int layer) const { return rows_[Clamp(layer)]; }

  // Objects on a layer outside 0..31 are treated as "Default".
  static int Clamp(int layer) { return layer >= 0 && layer < kCount ? layer : 0; }
  static std::uint32_t Bit(int layer) { return 1u << Clamp(layer); }

 private:
  std::array<std::string, kCount> names_;
  std::array<std::uint32_t, kCount> rows_;
};

// Layer helpers on the running engine's physics world, as game code calls them.
struct LayerMask {
  static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
  static constexpr std::uint32_t Nothing = 0;
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);  // unknown names add nothing
  static bool Contains(std::uint32_t mask, int layer) { return (mask & LayerTable::Bit(layer)) != 0; }
};

}  // namespace platform
