/*
 * Turns UTF-8 text into glyph positions inside a rectangle. LayoutText decodes the bytes, splits
 * them into paragraphs at line breaks, lets WrapParagraph append one or more lines for each, then
 * drops lines that lack room and places the rest by alignment. Widths come from MeasureLine both
 * when wrapping and when aligning, so the placing loop must add advances and kerning exactly as it
 * does. Comparisons with the rectangle allow 1e-3 of slack so that rounding errors do not break a
 * line that just fits.
 */
#include "platform/ui/TextLayout.h"

#include <cmath>

#include "platform/ui/Font.h"

namespace platform {

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // The second test catches a sequence cut off by the end of the string, before the loop below
    // would read past it.
    if (extra < 0 || i + extra >= text.size()) {
      out += U'\uFFFD';  // a broken byte shows as the replacement character
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits. For C3 A9, extra is 1, the lead gives 3, and 3 << 6
    // | 0x29 is U+00E9.
    char32_t codepoint = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out += valid ? codepoint : U'\uFFFD';
    // After a bad sequence only the lead is skipped, so a valid character among the following
    // bytes is still decoded.
    i += valid ? extra + 1 : 1;
  }
  return out;
}

float MeasureLine(const std::u32string& line, Font& font, float fontSize) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    width += font.Advance(line[i], fontSize);
    if (i + 1 < line.size()) width += font.Kerning(line[i], line[i + 1], fontSize);
  }
  return width;
}

namespace {

std::u32string TrimEnd(std::u32string line) {
  while (!line.empty() && line.back() == U' ') line.pop_back();
  return line;
}

// Greedy wrapping of one paragraph (no line breaks inside).
void WrapParagraph(const std::u32string& paragraph, Font& font, float size, float maxWidth, bool wrap,
                   std::vector<std::u32string>& lines) {
  if (!wrap) {
    lines.push_back(TrimEnd(paragraph));
    return;
  }
  const size_t before = lines.size();
  std::u32string line;
  size_t i = 0;
  while (i < paragraph.size()) {
    // The next word with the spaces before it.
    size_t end = i;
    while (end < paragraph.size() && paragraph[end] == U' ') ++end;
    while (end < paragraph.size() && paragraph[end] != U' ') ++end;
    const std::u32string piece = paragraph.substr(i, end - i);
    // Trailing spaces are left out of the measurement, so they cannot push a word to the next
    // line.
    if (MeasureLine(TrimEnd(line + piece), font, size) <= maxWidth + 1e-3f) {
      line += piece;
      i = end;
      continue;
    }
    // The word is not consumed here; the next pass tries it again on an empty line.
    if (!TrimEnd(line).empty()) {
      lines.push_back(TrimEnd(line));
      line.clear();
      while (i < paragraph.size() && paragraph[i] == U' ') ++i;  // spaces at a break vanish
      continue;
    }
    // A word wider than the whole line: as many characters as fit, at least one.
    size_t take = i;
    // Accepting the first character unmeasured keeps the outer loop advancing even when maxWidth
    // is 0. The rest of the word goes round again.
    while (take < end && (take == i || MeasureLine(paragraph.substr(i, take + 1 - i), font, size) <= maxWidth + 1e-3f))
      ++take;
    lines.push_back(TrimEnd(paragraph.substr(i, take - i)));
    i = take;
  }
  // An empty paragraph still adds one empty line, so blank lines take up height.
  if (!TrimEnd(line).empty() || lines.size() == before) lines.push_back(TrimEnd(line));
}

}  // namespace

TextLayoutResult LayoutText(const std::string& text, const TextSettings& settings) {
  TextLayoutResult result;
  if (!settings.font) return result;
  Font& font = *settings.font;
  const float size = settings.fontSize;
  const UiRect& rect = settings.rect;

  std::u32string paragraph;
  // The added line break flushes the last paragraph. Empty text thus yields one empty line, and
  // "a\n" yields two lines.
  for (char32_t c : DecodeUtf8(text) + U'\n') {
    if (c == U'\r') continue;
    if (c != U'\n') {
      paragraph += c == U'\t' ? U' ' : c;
      continue;
    }
    WrapParagraph(paragraph, font, size, rect.width, settings.wrap, result.lines);
    paragraph.clear();
  }

  const float lineHeight = font.LineHeight(size) * settings.lineSpacing;
  const float fullHeight = lineHeight * static_cast<float>(result.lines.size());
  // Decided before truncation, so fits stays false when lines are dropped.
  result.fits = fullHeight <= rect.height + 1e-3f;
  if (settings.truncate && !result.fits) {
    // Only whole lines are kept: a height of 100 with lines of 30 has room for 3.
    const size_t room = static_cast<size_t>(std::max(0.0f, std::floor((rect.height + 1e-3f) / lineHeight)));
    result.lines.resize(std::min(room, result.lines.size()));
  }
  result.height = lineHeight * static_cast<float>(result.lines.size());

  // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
  // row 1.
  const int column = static_cast<int>(settings.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(settings.alignment) / 3;     // upper, middle, lower
  const float top = row == 0   ? rect.yMax()
                    : row == 1 ? rect.center().y + result.height / 2
                               : rect.yMin() + result.height;
  for (size_t index = 0; index < result.lines.size(); ++index) {
    const std::u32string& line = result.lines[index];
    const float width = MeasureLine(line, font, size);
    result.width = std::max(result.width, width);
    // Reached when wrapping is off, or when a single character is wider than the rectangle.
    if (width > rect.width + 1e-3f) result.fits = false;
    float x = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - width / 2 : rect.xMax() - width;
    // The y axis points up, so each further line has a smaller baseline.
    const float baseline = top - font.Ascent(size) - lineHeight * static_cast<float>(index);
    for (size_t i = 0; i < line.size(); ++i) {
      result.glyphs.push_back({line[i], {x, baseline}});
      x += font.Advance(line[i], size);
      if (i + 1 < line.size()) x += font.Kerning(line[i], line[i + 1], size);
    }
  }
  return result;
}

}  // namespace platform
