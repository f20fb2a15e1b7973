#pragma once
// Image: draws a sprite (or plain colour) over its rectangle: simple, nine-sliced by the
// sprite's border, or filled (horizontal, vertical or radial, by `fillAmount`).
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Values of `fillOrigin` for each fill method.
struct FillOrigin {
  enum Horizontal { Left = 0, Right = 1 };
  enum Vertical { Bottom = 0, Top = 1 };
  enum Radial90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum Radial180 { Radial180Bottom = 0, Radial180Left = 1, Radial180Top = 2, Radial180Right = 3 };
  enum Radial360 { Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3 };
};

class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;    // 0..1, clamped when drawn
  bool fillCenter = true;  // sliced: draw the middle
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;   // sliced: sprite pixels per reference unit
  std::shared_ptr<Material> material;  // its "_Color" tints the image; nullptr: plain UI drawing

  // Makes the rectangle the sprite's size.
  void SetNativeSize();
  // The triangles Paint draws, in the widget's space, three vertices each.
  std::vector<UiVertex> BuildGeometry();
  void BuildGeometry(std::vector<UiVertex>& out);  // appends
  void Paint(UiPainter& painter) override;

 private:
  UiRect DrawRect();
  glm::vec4 SpriteUv() const;
  void AddSimple(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv, const glm::vec4& color) const;
  void AddSliced(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv, const glm::vec4& color) const;
  void AddFilled(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv, const glm::vec4& color) const;
};

// Appends two triangles covering `area` with the uv rectangle (min x, min y, max x, max y).
void AddUiQuad(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv, const glm::vec4& color);

}  // namespace platform
