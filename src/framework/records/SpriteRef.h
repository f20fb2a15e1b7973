#pragma once
// SpriteRef: a reference to a sprite asset inside a stored record. It is written as
// {"instanceID":N} with the sprite's run-time number (0 for none) so the stored layout
// holds, and never read back: a number from an earlier run names no live sprite.
#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"

namespace tovarn {

class SpriteRef {
 public:
  SpriteRef() = default;
  SpriteRef(const platform::Sprite* sprite) : sprite_(sprite) {}

  const platform::Sprite* get() const { return sprite_; }
  const platform::Sprite* operator->() const { return sprite_; }
  explicit operator bool() const { return sprite_ != nullptr; }
  operator const platform::Sprite*() const { return sprite_; }
  bool operator==(const SpriteRef&) const = default;

 private:
  const platform::Sprite* sprite_ = nullptr;
};

inline void to_json(nlohmann::ordered_json& json, const SpriteRef& reference) {
  json = nlohmann::ordered_json::object();
  json["instanceID"] = reference ? reference->GetInstanceID() : 0;
}

// Reading yields no sprite, whatever number was stored.
inline void from_json(const nlohmann::ordered_json&, SpriteRef& reference) { reference = SpriteRef(); }

}  // namespace tovarn
