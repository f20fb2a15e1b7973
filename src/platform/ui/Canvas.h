#pragma once
// Canvas: a screen-space root of UI widgets. Its rectangle covers the screen in reference units:
// the layout is made for 1080 x 1920 and scaled to platform::Screen, so a widget's world
// position is its pixel position on the screen. Canvases draw and take the pointer in ascending
// `sortingOrder` (equal orders in the order they were enabled); a canvas below another canvas is
// part of that canvas.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace platform {

class RectTransform;

enum class CanvasScaleMode {
  Expand,              // the whole reference fits; the longer side of the screen gets more room
  MatchWidthOrHeight,  // blends between fitting the width (0) and the height (1)
  ConstantPixelSize,   // one reference unit is `scaleFactor` pixels
};

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  glm::vec2 referenceResolution{1080, 1920};
  CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
  float matchWidthOrHeight = 0;
  float constantScaleFactor = 1;

  // Screen pixels per reference unit, as of the last fit.
  float scaleFactor() const { return scale_; }
  RectTransform& rectTransform();
  bool isRootCanvas() const;
  Canvas* rootCanvas();

  // Places the canvas over the screen; the UI module calls it before events and drawing.
  void FitToScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float ScaleForScreen(const glm::vec2& screen) const;
  float scale_ = 1;
};

}  // namespace platform
