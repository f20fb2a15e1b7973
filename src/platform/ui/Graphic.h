#pragma once
// Graphic: the base of every widget that draws (Image, RawImage, Text). It has a colour, can be
// a raycast target for the pointer, and carries a tint that selectables fade for their states.
#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform();
  Canvas* canvas();  // the root canvas above, if any

  // Fades the tint over `duration` seconds (real time when ignoreTimeScale).
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale = true);
  Color tint() const;
  // Colour times tint, as drawn.
  Color drawColor() const;

  // Appends the widget's geometry in its own space.
  virtual void Paint(UiPainter&) {}
  // Whether a pointer at this screen point hits the widget (its rectangle by default).
  virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint);
  UiRect GetPixelAdjustedRect();

 private:
  double Now() const;
  Ref<RectTransform> rect_;
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  double fadeStart_ = 0;
  float fadeDuration_ = 0;
  bool fadeUnscaled_ = true;
};

}  // namespace platform
