#pragma once
// TextLayout: places the characters of a text in a rectangle: explicit line breaks, word
// wrapping at spaces (a word longer than the line is broken between characters), alignment and
// vertical truncation. Works in reference units and needs no renderer, so tests and headless
// runs measure text exactly as the window draws it.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/ui/UiRect.h"

namespace platform {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextSettings {
  Font* font = nullptr;
  float fontSize = 40;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // break lines to the rectangle's width
  bool truncate = true;  // drop lines that do not fit the rectangle's height
  UiRect rect;

  bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
  char32_t codepoint;
  glm::vec2 pen;  // on the baseline, in the rectangle's space
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::u32string> lines;  // the text of each line, trailing spaces removed
  float width = 0;                    // of the widest line
  float height = 0;                   // of all lines
  bool fits = true;                   // no line is wider than the rectangle and every line fits its height
};

std::u32string DecodeUtf8(const std::string& text);
TextLayoutResult LayoutText(const std::string& text, const TextSettings& settings);
// Width of a single line of text, kerning included.
float MeasureLine(const std::u32string& line, Font& font, float fontSize);

}  // namespace platform
