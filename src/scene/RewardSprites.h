#pragma once
// Sprites drawn in code for the rewards: the gold coin, its outline, and the eight pictures of
// the waiting screen's spinner. Each is also a resource under "UI/" by its name.
#include "platform/render/Sprite.h"

namespace vendaloo {

inline constexpr int kSpinnerPictures = 8;

const platform::Sprite& CoinSprite();         // "Coin"
const platform::Sprite& CoinOutlineSprite();  // "CoinOutline"
const platform::Sprite& SpinnerSprite(int index);
// A reward picture by its content name ("Coin", "CoinOutline"), or none.
const platform::Sprite* FindRewardSprite(const std::string& name);

}  // namespace vendaloo
