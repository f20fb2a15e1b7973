/*
 * Gives drawn widgets a colour and a tint that fades without any per-frame step: CrossFadeColor
 * stores the two end colours and a start time, and tint() works out the blend whenever it is
 * asked.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() {
  if (!rect_) rect_ = RectTransform::Of(gameObject());
  return *rect_;
}

Canvas* Graphic::canvas() {
  Canvas* found = gameObject().GetComponentInParent<Canvas>();
  return found ? found->rootCanvas() : nullptr;
}

double Graphic::Now() const { return fadeUnscaled_ ? Time::unscaledTime : Time::time; }

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale) {
  // Read before the fade fields change, since tint() computes from them; a fade begun halfway
  // through another continues from the colour then showing.
  tintFrom_ = tint();
  tintTo_ = target;
  fadeUnscaled_ = ignoreTimeScale;
  // Now() picks its clock by fadeUnscaled_, so that is set first.
  fadeStart_ = Now();
  fadeDuration_ = std::max(duration, 0.0f);
}

Color Graphic::tint() const {
  if (fadeDuration_ <= 0) return tintTo_;
  const float t = static_cast<float>(std::clamp((Now() - fadeStart_) / fadeDuration_, 0.0, 1.0));
  return Lerp(tintFrom_, tintTo_, t);
}

Color Graphic::drawColor() const { return Color::FromVec4(color.ToVec4() * tint().ToVec4()); }

bool Graphic::IsRaycastLocationValid(const glm::vec2& screenPoint) {
  return rectTransform().ContainsScreenPoint(screenPoint);
}

UiRect Graphic::GetPixelAdjustedRect() { return rectTransform().rect(); }

}  // namespace platform
