/*
 * Keeps a process-wide list of assets that the header's Load and LoadAll search in the order of
 * adding, and reads text files below a replaceable root directory.
 */
#include "platform/Resources.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace {
std::filesystem::path assetsDirectory = VENDALOO_ASSETS_DIR;
}

std::vector<Resources::Entry>& Resources::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void Resources::Add(const std::string& path, std::shared_ptr<Asset> asset) {
  Entries().push_back({path, std::move(asset)});
}

// Load hands out raw pointers, which dangle after this unless another shared_ptr still holds the
// asset.
void Resources::Clear() { Entries().clear(); }

bool Resources::InFolder(const std::string& path, const std::string& folder) {
  if (folder.empty()) return true;
  // The slash test stops at whole folder names: "Pooling" holds "Pooling/Bullets", but not
  // "PoolingOld/A" or "Pooling" itself.
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

std::filesystem::path Resources::AssetsDirectory() { return assetsDirectory; }

void Resources::SetAssetsDirectory(const std::filesystem::path& directory) { assetsDirectory = directory; }

std::optional<std::string> Resources::ReadText(const std::string& relativePath) {
  std::ifstream file(assetsDirectory / relativePath, std::ios::binary);
  // Only a failed open gives nothing; an empty file gives an empty string.
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace platform
