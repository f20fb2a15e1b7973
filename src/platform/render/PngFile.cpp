#include "platform/render/PngFile.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

bool WritePng(const Texture& texture, const std::filesystem::path& path, std::string& error) {
  const size_t rowBytes = static_cast<size_t>(texture.width) * 4;
  if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < rowBytes * texture.height) {
    error = "nothing to write: the image is empty";
    return false;
  }
  // Textures keep their rows bottom to top; PNG files top to bottom.
  std::vector<unsigned char> flipped(rowBytes * texture.height);
  for (int row = 0; row < texture.height; ++row) {
    const auto source = texture.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * (texture.height - 1 - row));
    std::copy(source, source + static_cast<std::ptrdiff_t>(rowBytes),
              flipped.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
  }
  if (!stbi_write_png(path.string().c_str(), texture.width, texture.height, 4, flipped.data(),
                      static_cast<int>(rowBytes))) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace platform
