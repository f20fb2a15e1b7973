#pragma once
// Reading authored content with ContentNode: optional fields, colours, unknown keys, and whole
// files read after the start-up check has passed them.
#include <functional>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/ThemeType.h"
#include "platform/Color.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

// "#RRGGBB" or "#RRGGBBAA".
platform::Color Colour(const ContentNode& node);
// The name of a theme.
ThemeType ThemeTypeField(const ContentNode& node);
// Optional fields; a 2-number vector keeps the fallback's z.
float NumberOr(const ContentNode& object, const std::string& key, float fallback);
glm::vec3 Vec3Or(const ContentNode& object, const std::string& key, glm::vec3 fallback);
bool BoolOr(const ContentNode& object, const std::string& key, bool fallback);

// While one lives, readers' warnings are logged with its file's name; the start-up check opens
// one, so each warning shows once a run and a later read of the same file stays quiet.
class ContentWarnings {
 public:
  explicit ContentWarnings(std::string file);
  ~ContentWarnings();
  ContentWarnings(const ContentWarnings&) = delete;
  ContentWarnings& operator=(const ContentWarnings&) = delete;

  static void Warn(const std::string& entry, const std::string& message);

 private:
  std::string file_;
  ContentWarnings* outer_;
};

void WarnUnknownKeys(const ContentNode& object, std::initializer_list<const char*> known);

// The .json files of a folder under assets/, in file-name order, as paths from assets/.
std::vector<std::string> ContentFiles(const std::string& folder);

// Reads a content file the check has passed; a fault still found is an error naming the file.
void ReadContentFile(const std::string& file, const std::function<void(const ContentNode& root)>& read);

}  // namespace vendaloo
