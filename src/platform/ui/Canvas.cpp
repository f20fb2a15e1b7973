/*
 * Keeps a root canvas laid over the screen: FitToScreen picks a scale from the screen size, sizes
 * the rectangle to the screen divided by that scale, and sets the transform so that world units
 * are pixels. A canvas below another active canvas is left alone. Enabling and disabling register
 * the canvas with the UI module and take it out again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace platform {

RectTransform& Canvas::rectTransform() { return RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const {
  for (GameObject* object = gameObject().parentObject(); object; object = object->parentObject())
    if (auto* above = object->GetComponent<Canvas>(); above && above->isActiveAndEnabled()) return false;
  return true;
}

// The last match on the way up wins, so the result is the topmost active canvas, or this one when
// none is above.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* object = gameObject().parentObject(); object; object = object->parentObject())
    if (auto* above = object->GetComponent<Canvas>(); above && above->isActiveAndEnabled()) root = above;
  return root;
}

float Canvas::ScaleForScreen(const glm::vec2& screen) const {
  const glm::vec2 ratio = screen / glm::max(referenceResolution, glm::vec2(1));
  switch (scaleMode) {
    case CanvasScaleMode::Expand:
      return std::min(ratio.x, ratio.y);
    case CanvasScaleMode::MatchWidthOrHeight: {
      // Blend in log space so that halfway between a doubling and a halving is no change.
      const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Ratios 1 and 4 at t 0.5 give 2, where a linear blend would give 2.5.
      return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), t));
    }
    case CanvasScaleMode::ConstantPixelSize:
      return constantScaleFactor;
  }
  return 1;
}

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  const glm::vec2 screen(std::max(Screen::width, 1), std::max(Screen::height, 1));
  scale_ = std::max(ScaleForScreen(screen), 1e-4f);
  RectTransform& rect = rectTransform();
  rect.SetAnchors(glm::vec2(0), glm::vec2(0));
  rect.SetPivot(glm::vec2(0.5f));
  // A 2160 x 4800 screen under Expand has ratios 2 and 2.5, so the scale is 2 and the rectangle
  // 1080 x 2400.
  rect.SetSizeDelta(screen / scale_);
  Transform& t = transform();
  const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1);
  // Divides out the parent's scale: under a parent scaled by 2, a scale_ of 0.5 needs 0.25
  // locally.
  const glm::vec3 wanted = glm::vec3(scale_, scale_, 1) / glm::max(glm::abs(parentScale), glm::vec3(1e-6f));
  if (t.localScale() != wanted) t.SetLocalScale(wanted);
  if (t.rotation() != glm::quat(1, 0, 0, 0)) t.SetRotation(glm::quat(1, 0, 0, 0));
  const glm::vec3 centre(screen * 0.5f, 0);
  if (t.position() != centre) t.SetPosition(centre);
}

void Canvas::Awake() {
  rectTransform();
  FitToScreen();
}

void Canvas::OnEnable() { Engine::Current().Module<UiModule>().Register(*this); }

void Canvas::OnDisable() {
  if (auto* module = Engine::Current().FindModule<UiModule>()) module->Unregister(*this);
}

}  // namespace platform
