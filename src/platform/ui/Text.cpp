/*
 * Draws a string by choosing a font size, laying the text out in the widget's rectangle and
 * emitting a textured rectangle per visible glyph. Paint takes the size from displayedFontSize,
 * gathers the public fields into settings, and gets the layout from LayoutFor before PaintGlyphs
 * draws it once or several times. Both caches are keyed by the text and the settings, so a changed
 * field is noticed by comparison and needs no dirty flag.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Pixel sizes are rounded coarser as they grow, so a scale tween bakes a handful of sizes
// instead of one per frame.
int QuantizePixelSize(float pixels) {
  const int rounded = static_cast<int>(std::lround(pixels));
  const int step = rounded <= 32 ? 1 : rounded <= 64 ? 2 : rounded <= 128 ? 4 : 8;
  // Rounds to the nearest multiple of step: 45 has step 2 and gives 46, 101 has step 4 and gives
  // 100. The minimum of 1 keeps the division in PaintGlyphs valid.
  return std::max(1, (rounded + step / 2) / step * step);
}
}  // namespace

TextSettings Text::Settings(int size) {
  TextSettings settings;
  settings.font = activeFont();
  settings.fontSize = static_cast<float>(size);
  settings.lineSpacing = lineSpacing;
  settings.alignment = alignment;
  settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  settings.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  settings.rect = rectTransform().rect();
  return settings;
}

// The result refers to cached_, so a later call with other text or settings overwrites it.
const TextLayoutResult& Text::LayoutFor(const TextSettings& settings) {
  if (!cached_.valid || cached_.text != text || !(cached_.settings == settings)) {
    cached_ = {text, settings, LayoutText(text, settings), true};
  }
  return cached_.layout;
}

int Text::displayedFontSize() {
  if (!resizeTextForBestFit) return fontSize;
  int low = std::max(1, resizeTextMinSize), high = std::max(low, resizeTextMaxSize);
  TextSettings settings = Settings(high);
  // Truncation plays no part in fitting; leaving it out of the key keeps the cached fit when
  // verticalOverflow changes.
  settings.truncate = false;
  const CachedFit& fit = cachedFit_;
  if (fit.valid && fit.text == text && fit.settings == settings && fit.minSize == low && fit.maxSize == high)
    return fit.size;
  // The key is saved before the search alters settings.fontSize. The size starts as high, which is
  // already right if the next test succeeds.
  cachedFit_ = {text, settings, low, high, high, true};
  if (LayoutText(text, settings).fits) return high;
  // The largest size that fits; the smallest when none does.
  while (low < high) {
    // Rounding up guarantees progress: with low 10 and high 11 it tries 11, while trying 10 could
    // leave low at 10 for ever.
    const int middle = (low + high + 1) / 2;
    settings.fontSize = static_cast<float>(middle);
    if (LayoutText(text, settings).fits) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  cachedFit_.size = low;
  return low;
}

TextLayoutResult Text::Layout() { return LayoutFor(Settings(displayedFontSize())); }

float Text::preferredWidth() {
  TextSettings settings = Settings(displayedFontSize());
  settings.wrap = false;
  settings.truncate = false;
  return LayoutText(text, settings).width;
}

float Text::preferredHeight() {
  TextSettings settings = Settings(displayedFontSize());
  // Without this the height would count only the lines that fit the current rectangle.
  settings.truncate = false;
  return LayoutText(text, settings).height;
}

void Text::PaintGlyphs(UiPainter& painter, const TextLayoutResult& layout, int size, const glm::vec2& offset,
                       const Color& colour) {
  Font* face = activeFont();
  // Glyphs are baked at the size they cover on the screen, so they stay sharp at any scale.
  const float screenScale = glm::length(glm::vec3(transform().localToWorldMatrix()[0]));
  if (screenScale <= 1e-4f) return;
  const int pixelSize = QuantizePixelSize(static_cast<float>(size) * screenScale);
  // At font size 40 and screen scale 1.13 the glyph is baked at 46 pixels, then drawn at 40/46 of
  // that in local units. Pens come from the layout and are already local.
  const float toLocal = static_cast<float>(size) / static_cast<float>(pixelSize);  // glyph pixels to local units
  for (const PlacedGlyph& placed : layout.glyphs) {
    const Font::Glyph& glyph = face->GetGlyph(placed.codepoint, pixelSize);
    if (!glyph.texture) continue;
    const glm::vec2 lo = placed.pen + offset + glyph.offset * toLocal;
    painter.Rect(UiRect::MinMax(lo, lo + glyph.size * toLocal), glyph.uv, colour, glyph.texture, true);
  }
}

void Text::Paint(UiPainter& painter) {
  if (text.empty() || !activeFont()) return;
  const int size = displayedFontSize();
  const TextLayoutResult& layout = LayoutFor(Settings(size));
  const Color colour = drawColor();
  if (effect != TextEffect::None) {
    // The effect fades with the text: an effect alpha of 0.5 on text at 0.5 gives 0.25.
    const Color shade = effectColor.WithAlpha(effectColor.a * colour.a);
    if (effect == TextEffect::Shadow) {
      PaintGlyphs(painter, layout, size, effectDistance, shade);
    } else {
      const glm::vec2 d = effectDistance;
      for (const glm::vec2 offset :
           {glm::vec2(d.x, d.y), glm::vec2(-d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, -d.y)})
        PaintGlyphs(painter, layout, size, offset, shade);
    }
  }
  PaintGlyphs(painter, layout, size, glm::vec2(0), colour);
}

}  // namespace platform
