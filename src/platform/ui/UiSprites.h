#pragma once
// UiSprites: white sprites drawn in code for widgets to tint: rounded panels (nine-sliced, so
// any size keeps its corners), discs, rings and soft shadows. Each is made once and kept for the
// whole run.
#include "platform/render/Sprite.h"

namespace platform {

class UiSprites {
 public:
  static const Sprite* RoundedRect(int radius = 28);            // use with ImageType::Sliced
  static const Sprite* Shadow(int radius = 28, int blur = 18);  // a blurred rounded rect, sliced
  static const Sprite* Circle();                                // a disc filling its square
  static const Sprite* Ring(float thicknessShare = 0.14f);  // a circle's outline, thickness as a share of the radius
  static const Sprite* Gloss(int radius = 28);              // a highlight fading down from the top, sliced
};

}  // namespace platform
