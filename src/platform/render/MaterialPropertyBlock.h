#pragma once
// MaterialPropertyBlock: colour and float values one renderer draws with instead of its
// material's, so that many renderers can share one material and still differ.
#include <map>
#include <string>

#include "platform/Color.h"

namespace platform {

class MaterialPropertyBlock {
 public:
  void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  bool HasColor(const std::string& property) const { return colors_.contains(property); }
  bool HasFloat(const std::string& property) const { return floats_.contains(property); }
  Color GetColor(const std::string& property) const;  // white when unset
  float GetFloat(const std::string& property) const;  // 0 when unset
  bool isEmpty() const { return colors_.empty() && floats_.empty(); }
  void Clear() {
    colors_.clear();
    floats_.clear();
  }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

}  // namespace platform
