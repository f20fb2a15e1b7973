#pragma once
// Text: a string drawn in DejaVu Sans (or a given font) inside the widget's rectangle, with
// size, colour, alignment, wrapping, vertical truncation, optional best fit and an optional
// shadow or outline that keeps light text readable over busy backgrounds.
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace platform {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class TextEffect { None, Shadow, Outline };

class Text : public Graphic {
 public:
  std::string text;
  Font* font = nullptr;  // nullptr: DejaVu Sans in `fontStyle`
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 40;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;  // the largest size in min..max that fits the rectangle
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  TextEffect effect = TextEffect::None;
  Color effectColor{0, 0, 0, 0.5f};
  glm::vec2 effectDistance{2, -2};

  Font* activeFont() const { return font ? font : Font::Default(fontStyle); }
  // The size drawn: fontSize, or the best fit.
  int displayedFontSize();
  TextLayoutResult Layout();
  // Unwrapped width of the widest line, and the height when wrapped to the current width.
  float preferredWidth();
  float preferredHeight();

  void Paint(UiPainter& painter) override;

 private:
  // The last layout and best fit, reused while nothing they depend on changes.
  struct Cached {
    std::string text;
    TextSettings settings;
    TextLayoutResult layout;
    bool valid = false;
  };
  struct CachedFit {
    std::string text;
    TextSettings settings;  // at the largest size
    int minSize = 0, maxSize = 0, size = 0;
    bool valid = false;
  };

  TextSettings Settings(int size);
  const TextLayoutResult& LayoutFor(const TextSettings& settings);
  void PaintGlyphs(UiPainter& painter, const TextLayoutResult& layout, int size, const glm::vec2& offset,
                   const Color& colour);

  Cached cached_;
  CachedFit cachedFit_;
};

}  // namespace platform
