/*
 * Flips the texture's rows, encodes the PNG wholly in memory and only then opens the file, so a
 * failed encoding never touches the disk. A failed write removes the partial file, and every
 * failure returns false with the reason in `error`.
 */
#include "platform/render/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

bool WritePng(const Texture& texture, const std::filesystem::path& path, std::string& error) {
  const size_t rowBytes = static_cast<size_t>(texture.width) * 4;
  // The sign tests come first because a negative width has already wrapped to a huge rowBytes,
  // which must not be used.
  if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < rowBytes * texture.height) {
    error = "nothing to write: the image is empty";
    return false;
  }
  // Textures keep their rows bottom to top; PNG files top to bottom.
  std::vector<unsigned char> flipped(rowBytes * texture.height);
  for (int row = 0; row < texture.height; ++row) {
    // With a height of 3, output row 0 comes from stored row 2.
    const auto source = texture.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * (texture.height - 1 - row));
    std::copy(source, source + static_cast<std::ptrdiff_t>(rowBytes),
              flipped.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
  }
  std::vector<unsigned char> png;
  const auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<unsigned char*>(data);
    static_cast<std::vector<unsigned char>*>(context)->insert(static_cast<std::vector<unsigned char>*>(context)->end(),
                                                              bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, texture.width, texture.height, 4, flipped.data(),
                              static_cast<int>(rowBytes))) {
    error = "cannot encode the image as PNG";
    return false;
  }
  // Every byte must reach the disk: a full disk would otherwise leave a truncated file behind
  // a run that reports success.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
  // fclose may overwrite errno, so the cause of a failed write is kept here; the message reads the
  // later errno only when closing was what failed.
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  error = "cannot write " + path.string() + ": " + std::strerror(written ? errno : writeErrno);
  std::error_code ignored;
  // Only a regular file is deleted, so a failed write to a device leaves its node in place.
  if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
  return false;
}

}  // namespace platform
