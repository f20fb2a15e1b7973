/*
 * Reads the override maps; since an unset name reads as white or 0, only HasColor and HasFloat
 * tell it from a stored one.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace platform {

Color MaterialPropertyBlock::GetColor(const std::string& property) const {
  auto found = colors_.find(property);
  return found == colors_.end() ? Color::White() : found->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& property) const {
  auto found = floats_.find(property);
  return found == floats_.end() ? 0.0f : found->second;
}

}  // namespace platform
