#pragma once
// Font: a TrueType face read with stb_truetype. Metrics are in reference units for a font size
// (the em height); glyph bitmaps are baked on first use for each pixel size into atlas pages,
// white with the coverage in alpha.
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

enum class FontStyle { Normal, Bold };

class Font {
 public:
  struct Glyph {
    const Texture* texture = nullptr;  // nullptr for glyphs without ink (space)
    glm::vec4 uv{0.0f};                // min x, min y, max x, max y
    glm::vec2 offset{0.0f};            // bitmap's lower left corner from the pen on the baseline, pixels
    glm::vec2 size{0.0f};              // pixels
  };

  // DejaVu Sans (or its bold face); nullptr when the font file cannot be read.
  static Font* Default(FontStyle style = FontStyle::Normal);
  static std::unique_ptr<Font> Load(const std::filesystem::path& path);
  ~Font();

  float Ascent(float size) const { return ascent_ * Scale(size); }
  float Descent(float size) const { return descent_ * Scale(size); }  // negative: below the baseline
  float LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * Scale(size); }
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  bool HasGlyph(char32_t codepoint) const;

  const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
  // Starts the atlas over once it has filled its page budget; call between frames.
  void TrimAtlas();

 private:
  struct Face;
  Font() = default;
  float Scale(float size) const;
  Glyph Bake(char32_t codepoint, int pixelSize);

  std::vector<unsigned char> data_;
  std::unique_ptr<Face> face_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  float emScale_ = 0;  // stb's scale for an em of one unit
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  size_t currentPage_ = 0;
  int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

}  // namespace platform
