/*
 * Loads a TrueType face and serves its metrics and glyph bitmaps. Load reads the file and the
 * vertical metrics; the metric methods scale font units by the requested size. GetGlyph looks in
 * the cache and otherwise calls Bake, which packs the bitmap into an atlas page at the shared
 * cursor. TrimAtlas empties the cache and the pages together, since cached glyphs point at places
 * in the pages.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "platform/Log.h"

namespace platform {

namespace {
constexpr int kPageSize = 1024;
// Empty pixels between glyphs keep filtered sampling from picking up a neighbour.
constexpr int kPadding = 1;
constexpr size_t kMaxPages = 4;  // past this many full pages the atlas starts over
constexpr int kMaxPixelSize = 256;
const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";
}  // namespace

struct Font::Face {
  stbtt_fontinfo info;
};

// Defined here, where Face is complete, as the unique_ptr to it requires.
Font::~Font() = default;

Font* Font::Default(FontStyle style) {
  static std::unique_ptr<Font> normal, bold;
  static bool triedNormal = false, triedBold = false;
  std::unique_ptr<Font>& slot = style == FontStyle::Bold ? bold : normal;
  bool& tried = style == FontStyle::Bold ? triedBold : triedNormal;
  // A failed load is remembered too, so a missing file is read and logged once per style and not
  // on every call.
  if (!tried) {
    tried = true;
    slot = Load(std::filesystem::path(kFontDirectory) /
                (style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
  }
  return slot.get();
}

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Font file not found: " + path.string());
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  font->data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  font->face_ = std::make_unique<Face>();
  // stb keeps this pointer and does not copy the bytes, so data_ must stay unchanged for as long
  // as face_ is used.
  const unsigned char* bytes = font->data_.data();
  if (font->data_.empty() || !stbtt_InitFont(&font->face_->info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
    Log::Error("Not a TrueType font: " + path.string());
    return nullptr;
  }
  stbtt_GetFontVMetrics(&font->face_->info, &font->ascent_, &font->descent_, &font->lineGap_);
  // One divided by the units per em. At 2048 units per em, an advance of 1024 units at size 32 is
  // 16.
  font->emScale_ = stbtt_ScaleForMappingEmToPixels(&font->face_->info, 1.0f);
  return font;
}

float Font::Scale(float size) const { return emScale_ * size; }

float Font::Advance(char32_t codepoint, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(codepoint), &advance, &bearing);
  return advance * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right)) * Scale(size);
}

bool Font::HasGlyph(char32_t codepoint) const {
  // Index 0 is the font's missing glyph.
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) != 0;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
  // Clamped before the key is made, so a request for 300 shares the entry of 256 and gets that
  // smaller bitmap.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const auto key = std::make_pair(codepoint, pixelSize);
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  // Glyphs without a bitmap are cached as well. The returned reference stays good until TrimAtlas
  // clears the map.
  return glyphs_.emplace(key, Bake(codepoint, pixelSize)).first->second;
}

Font::Glyph Font::Bake(char32_t codepoint, int pixelSize) {
  Glyph glyph;
  const float scale = Scale(static_cast<float>(pixelSize));
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(&face_->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  const int width = x1 - x0, height = y1 - y0;
  if (width <= 0 || height <= 0) return glyph;
  // A bitmap that fits no page, even an empty one, is given up here; otherwise the copy below
  // would run past the page.
  if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return glyph;

  // Shelf packing: rows from the bottom of the page up, the next page when one is full.
  if (pages_.empty() || cursorX_ + width + kPadding > kPageSize) {
    // Starts a new row above the tallest glyph of the last one. A glyph 20 wide still fits at
    // column 1003 (1003 + 20 + 1 = 1024) but not at 1004.
    cursorX_ = kPadding;
    cursorY_ += rowHeight_;
    rowHeight_ = 0;
  }
  if (pages_.empty() || cursorY_ + height + kPadding > kPageSize) {
    if (!pages_.empty()) ++currentPage_;
    // After TrimAtlas the later pages still exist and are used again, so a page is made only past
    // the end.
    if (currentPage_ >= pages_.size()) {
      auto page = std::make_unique<Texture>(kPageSize, kPageSize);
      // Every fourth byte is alpha; zero makes the new page empty.
      for (size_t i = 3; i < page->pixels.size(); i += 4) page->pixels[i] = 0;
      pages_.push_back(std::move(page));
    }
    cursorX_ = cursorY_ = kPadding;
    rowHeight_ = 0;
  }
  Texture& page = *pages_[currentPage_];
  std::vector<unsigned char> bitmap(static_cast<size_t>(width) * height);
  stbtt_MakeCodepointBitmap(&face_->info, bitmap.data(), width, height, width, scale, scale,
                            static_cast<int>(codepoint));
  // stb writes rows top down; the texture keeps them bottom up.
  for (int row = 0; row < height; ++row) {
    // For a height of 10 at cursorY_ 1, bitmap row 0 goes to page row 10 and row 9 to page row 1.
    const int pageRow = cursorY_ + (height - 1 - row);
    for (int column = 0; column < width; ++column) {
      const size_t at = (static_cast<size_t>(pageRow) * kPageSize + cursorX_ + column) * 4;
      page.pixels[at + 3] = bitmap[static_cast<size_t>(row) * width + column];
    }
  }
  page.MarkChanged();

  glyph.texture = &page;
  glyph.uv = glm::vec4(cursorX_, cursorY_, cursorX_ + width, cursorY_ + height) / static_cast<float>(kPageSize);
  // stb measures y downwards, so a box from -10 to 4 has its lower edge 4 pixels below the
  // baseline: offset y is -4.
  glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
  glyph.size = {static_cast<float>(width), static_cast<float>(height)};
  cursorX_ += width + kPadding;
  rowHeight_ = std::max(rowHeight_, height + kPadding);
  return glyph;
}

void Font::TrimAtlas() {
  // Nothing happens until the fourth page is in use. After that, glyphs fetched earlier must be
  // fetched again, because their places in the atlas will be reused.
  if (currentPage_ + 1 < kMaxPages) return;
  // The pages stay (the renderer may hold them); only their contents go.
  glyphs_.clear();
  for (auto& page : pages_) {
    for (size_t i = 3; i < page->pixels.size(); i += 4) page->pixels[i] = 0;
    page->MarkChanged();
  }
  currentPage_ = 0;
  cursorX_ = cursorY_ = kPadding;
  rowHeight_ = 0;
}

}  // namespace platform
