#pragma once
// Resources: data assets by folder path ("Pooling/Bullets"), and the text files of assets/.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace platform {

// A data asset: a named record that lives for the whole run.
class Asset : public Object {
 public:
  std::string name;
};

class Resources {
 public:
  static void Add(const std::string& path, std::shared_ptr<Asset> asset);
  static void Clear();

  template <class T>
  static T* Load(const std::string& path) {
    for (const auto& entry : Entries())
      if (entry.path == path)
        if (auto* match = dynamic_cast<T*>(entry.asset.get())) return match;
    return nullptr;
  }
  // Every asset of type T in the folder or below it, in the order they were added.
  template <class T>
  static std::vector<T*> LoadAll(const std::string& folder) {
    std::vector<T*> result;
    for (const auto& entry : Entries())
      if (InFolder(entry.path, folder))
        if (auto* match = dynamic_cast<T*>(entry.asset.get())) result.push_back(match);
    return result;
  }

  static std::filesystem::path AssetsDirectory();
  static void SetAssetsDirectory(const std::filesystem::path& directory);
  // The text of a file under the assets directory, or nothing if it cannot be read.
  static std::optional<std::string> ReadText(const std::string& relativePath);

 private:
  struct Entry {
    std::string path;
    std::shared_ptr<Asset> asset;
  };
  static std::vector<Entry>& Entries();
  static bool InFolder(const std::string& path, const std::string& folder);
};

}  // namespace platform
