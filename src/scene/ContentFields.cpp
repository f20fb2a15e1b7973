/*
 * Adds the readers that authored content needs on top of ContentNode: named values, fallbacks,
 * warnings and whole files. Faults in a value go through ContentNode::Fail and so carry a JSON
 * path, while ReadContentFile turns them into a runtime_error that names the file. Warnings take
 * their file name from the innermost live ContentWarnings, reached through one shared pointer.
 */
#include "scene/ContentFields.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/SceneColors.h"

namespace vendaloo {

namespace {
// Head of a chain linked through outer_; null means warnings are dropped.
ContentWarnings* current = nullptr;
}

platform::Color Colour(const ContentNode& node) {
  const std::string text = node.String();
  try {
    // Only the parsing is inside the try, so a value that is not a string keeps the error String()
    // gave it.
    return ParseHexColor(text);
  } catch (const std::exception&) {
    node.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
  }
}

ThemeType ThemeTypeField(const ContentNode& node) {
  const std::string name = node.String();
  for (const auto& [theme, themeName] : kThemeTypeNames)
    if (name == themeName) return theme;
  node.Fail("unknown theme \"" + name + "\" (Default, Pirate, War or Ufo)");
}

float NumberOr(const ContentNode& object, const std::string& key, float fallback) {
  auto found = object.Find(key);
  return found ? found->Number() : fallback;
}

glm::vec3 Vec3Or(const ContentNode& object, const std::string& key, glm::vec3 fallback) {
  auto found = object.Find(key);
  if (!found) return fallback;
  const glm::vec3 read = found->Vec3();
  // Vec3() fills a missing z with 0, so the array's size has to tell [1, 2] from [1, 2, 0]. With a
  // fallback z of 5 the first gives (1, 2, 5), the second (1, 2, 0).
  return {read.x, read.y, found->json().size() == 3 ? read.z : fallback.z};
}

bool BoolOr(const ContentNode& object, const std::string& key, bool fallback) {
  auto found = object.Find(key);
  return found ? found->Bool() : fallback;
}

// Scopes nest and must end in reverse order, since each destructor puts back the one it found.
ContentWarnings::ContentWarnings(std::string file) : file_(std::move(file)), outer_(current) { current = this; }
ContentWarnings::~ContentWarnings() { current = outer_; }

void ContentWarnings::Warn(const std::string& entry, const std::string& message) {
  if (current) platform::Log::Warning(current->file_ + (entry.empty() ? "" : ": " + entry) + ": " + message);
}

void WarnUnknownKeys(const ContentNode& object, std::initializer_list<const char*> known) {
  if (!object.json().is_object()) object.Fail("expected an object");
  for (const auto& item : object.json().items()) {
    const std::string& key = item.key();
    if (std::none_of(known.begin(), known.end(), [&](const char* name) { return key == name; }))
      ContentWarnings::Warn(object.Member(key).path(), "unknown key, ignored");
  }
}

std::vector<std::string> ContentFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(platform::Resources::AssetsDirectory() / folder, error))
    if (entry.path().extension() == ".json") files.push_back(folder + "/" + entry.path().filename().string());
  // Directory iteration has no fixed order, so sorting keeps the result the same on every machine.
  std::sort(files.begin(), files.end());
  return files;
}

void ReadContentFile(const std::string& file, const std::function<void(const ContentNode& root)>& read) {
  const auto text = platform::Resources::ReadText(file);
  if (!text) throw std::runtime_error(file + ": cannot be read");
  const platform::json::Json root = platform::json::Json::parse(*text, nullptr, false);
  if (root.is_discarded()) throw std::runtime_error(file + ": not valid JSON");
  try {
    read(ContentNode(root, ""));
  } catch (const ContentError& error) {
    throw std::runtime_error(ContentProblem{file, error.entry(), error.what()}.Text());
  }
}

}  // namespace vendaloo
