#pragma once
// Writing a texture as a PNG file (screenshots, textures made in code).
#include <filesystem>
#include <string>

#include "platform/render/Texture.h"

namespace platform {

// False with `error` set when the texture is empty or the file cannot be written.
bool WritePng(const Texture& texture, const std::filesystem::path& path, std::string& error);

}  // namespace platform
