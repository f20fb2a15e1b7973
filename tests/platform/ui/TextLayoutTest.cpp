/*
 * Checks how text is measured, broken into lines, placed in a box and turned into glyph images.
 * Most expected values are computed from the font's own measurements instead of fixed pixel
 * counts, so the cases hold whatever the exact metrics are. The fixture supplies the default font
 * and box settings at size 40; LayoutText turns those settings and a string into lines, glyph
 * positions and a fits flag. The Text component is then checked against the same functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

using namespace platform;

namespace {

// Turns the UTF-32 lines of a layout back into UTF-8, so that they can be compared with plain
// string literals and read in a failure message.
std::vector<std::string> Lines(const TextLayoutResult& layout) {
  std::vector<std::string> lines;
  for (const std::u32string& line : layout.lines) {
    std::string text;
    for (char32_t c : line) AppendUtf8(text, c);
    lines.push_back(text);
  }
  return lines;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // The font member is initialised before SetUp runs. A fatal failure here skips the test body,
  // which is why the tests use the pointer without checking it again.
  void SetUp() override { ASSERT_NE(font, nullptr) << "DejaVu Sans is missing (fonts-dejavu-core)"; }
  TextSettings Box(float width, float height = 1000) {
    TextSettings settings;
    settings.font = font;
    settings.fontSize = 40;
    settings.rect = {0, 0, width, height};
    return settings;
  }
  // Measures at size 40, the same size that Box sets. The two must stay equal, or the widths in
  // the wrapping cases no longer match the layout.
  float Width(const std::string& text) { return MeasureLine(DecodeUtf8(text), *font, 40); }
  Font* font = Font::Default();
};

TEST_F(TextLayoutTest, MetricsScaleWithTheSizeAndKerningCounts) {
  EXPECT_GT(font->Ascent(40), 0);
  EXPECT_LT(font->Descent(40), 0);
  EXPECT_NEAR(font->LineHeight(80), 2 * font->LineHeight(40), 1e-3);
  // Three letters have only two gaps between them, so kerning counts twice and the advance three
  // times.
  EXPECT_NEAR(Width("WWW"), 3 * font->Advance(U'W', 40) + 2 * font->Kerning(U'W', U'W', 40), 1e-3);
  EXPECT_GT(Width("hello world"), Width("hello"));
  EXPECT_GT(MeasureLine(U"hello", *Font::Default(FontStyle::Bold), 40), Width("hello"));
}

TEST_F(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndKeepsLineBreaks) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // Spaces at a break vanish, however many there are, and an empty line between two line breaks is
  // kept. A word wider than the box is cut between letters, but it first moves to a line of its
  // own: "ab" stays alone although an "a" might still fit beside it. Empty text gives one empty
  // line, not none. The added 0.5 keeps rounding from pushing the last letter out.
  const std::vector<Case> cases = {
      {"hello world", Width("hello world") + 1, {"hello world"}},
      {"hello world", Width("hello wor"), {"hello", "world"}},
      {"hello   world  again", Width("hello world"), {"hello", "world", "again"}},
      {"a\nb\n\nc", 1000, {"a", "b", "", "c"}},
      {"abcdefghij", Width("abcd") + 0.5f, {"abcd", "efgh", "ij"}},
      {"ab aaaaaaaaaa", Width("aaaa") + 0.5f, {"ab", "aaaa", "aaaa", "aa"}},
      {"", 100, {""}},
  };
  for (const Case& c : cases) {
    const TextLayoutResult layout = LayoutText(c.text, Box(c.width));
    EXPECT_EQ(Lines(layout), c.lines) << c.text << " in " << c.width;
    EXPECT_LE(layout.width, c.width + 1e-3) << c.text;
  }
  TextSettings unwrapped = Box(10);
  unwrapped.wrap = false;
  const TextLayoutResult wide = LayoutText("hello world", unwrapped);
  EXPECT_EQ(Lines(wide), std::vector<std::string>{"hello world"});
  EXPECT_FALSE(wide.fits);
}

TEST_F(TextLayoutTest, AlignsLinesAndTruncatesWhatDoesNotFit) {
  // With room for 2.5 lines, only two whole lines are kept and the third is dropped instead of
  // being cut through.
  TextSettings settings = Box(600, font->LineHeight(40) * 2.5f);
  settings.alignment = TextAnchor::UpperRight;
  const TextLayoutResult layout = LayoutText("one\ntwo\nthree", settings);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(layout.fits);
  ASSERT_FALSE(layout.glyphs.empty());
  EXPECT_NEAR(layout.glyphs[0].pen.x, 600 - Width("one"), 1e-3);
  // The pen stands on the baseline and y grows upwards, so the first baseline lies one ascent
  // below the top of the box.
  EXPECT_NEAR(layout.glyphs[0].pen.y, settings.rect.height - font->Ascent(40), 1e-3);

  settings.alignment = TextAnchor::MiddleCenter;
  // This box is centred on the origin, since -300 + 600 / 2 and -100 + 200 / 2 are both 0. Half
  // the text's width and half the line height are then the whole offset.
  settings.rect = {-300, -100, 600, 200};
  const TextLayoutResult centred = LayoutText("one", settings);
  EXPECT_NEAR(centred.glyphs[0].pen.x, -Width("one") / 2, 1e-3);
  EXPECT_NEAR(centred.glyphs[0].pen.y, font->LineHeight(40) / 2 - font->Ascent(40), 1e-3);

  // Without truncation both lines survive in a box 10 high, and the height reported is that of the
  // text, not of the box.
  settings.alignment = TextAnchor::LowerLeft;
  settings.truncate = false;
  settings.rect = {0, 0, 600, 10};
  const TextLayoutResult overflowing = LayoutText("one\ntwo", settings);
  EXPECT_EQ(overflowing.lines.size(), 2u);
  EXPECT_NEAR(overflowing.height, 2 * font->LineHeight(40), 1e-3);
}

TEST_F(TextLayoutTest, TextComponentMeasuresAndFindsTheBestFit) {
  uitest::UiTestScene scene;
  Text& text = scene.Widget("label", {500, 500}, {400, 100}).AddComponent<Text>();
  text.text = "Claim your reward";
  text.fontSize = 60;
  EXPECT_NEAR(text.preferredWidth(), MeasureLine(U"Claim your reward", *font, 60), 1e-3);
  EXPECT_GT(text.preferredHeight(), font->LineHeight(60) * 1.5f);  // wrapped to 400 wide

  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 10;
  text.resizeTextMaxSize = 80;
  const int best = text.displayedFontSize();
  EXPECT_LT(best, 80);
  TextSettings settings = Box(400, 100);
  settings.truncate = false;
  // The best fit is the largest size that still fits, so the chosen size must pass and the next
  // one up must fail.
  settings.fontSize = static_cast<float>(best);
  EXPECT_TRUE(LayoutText(text.text, settings).fits);
  settings.fontSize = static_cast<float>(best + 1);
  EXPECT_FALSE(LayoutText(text.text, settings).fits);

  // Short text would fit at more than 80, so the maximum decides. The new size shows that the fit
  // follows a change of text.
  text.text = "ok";
  EXPECT_EQ(text.displayedFontSize(), 80);
}

TEST_F(TextLayoutTest, GlyphsAreBakedWithCoverageInAlpha) {
  const Font::Glyph& glyph = font->GetGlyph(U'A', 48);
  ASSERT_NE(glyph.texture, nullptr);
  EXPECT_GT(glyph.size.x, 10);
  EXPECT_GT(glyph.size.y, 20);
  // Asking again for the same character and size gives the same object, so the glyph is baked once
  // and reused.
  EXPECT_EQ(&font->GetGlyph(U'A', 48), &glyph);
  EXPECT_EQ(font->GetGlyph(U' ', 48).texture, nullptr);
  // Some pixel inside the glyph's box is covered; RGB stays white.
  const Texture& page = *glyph.texture;
  int covered = 0;
  // The uv values are fractions of the page, with x and y as the start and z and w as the end, so
  // multiplying by the page size gives pixel bounds. Each pixel takes four bytes, alpha last.
  for (int y = static_cast<int>(glyph.uv.y * page.height); y < static_cast<int>(glyph.uv.w * page.height); ++y)
    for (int x = static_cast<int>(glyph.uv.x * page.width); x < static_cast<int>(glyph.uv.z * page.width); ++x) {
      const size_t at = (static_cast<size_t>(y) * page.width + x) * 4;
      if (page.pixels[at + 3] > 128) ++covered;
      EXPECT_EQ(page.pixels[at], 255);
    }
  EXPECT_GT(covered, 20);
}

}  // namespace
