#pragma once
// PlayersNames: the names enemies go by once the first bots are beaten, read from a text file of
// comma-separated names on first use. Names drawn with remove are not drawn again this scene load.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace vendaloo {

class PlayersNames : public platform::Component {
 public:
  // Scene value: the names file, a path under assets/.
  std::string dataFile;

  std::vector<std::string> namesList;
  bool wasLoaded = false;

  int StartPriority() const override { return -10; }
  void Start() override;

  void LoadNames();
  void ReloadFile();
  // A uniformly random name; empty (with an error logged) when none is left.
  std::string GetRandomName(bool remove);
};

// The names of a names file's text: split at every comma, as written.
std::vector<std::string> SplitNames(const std::string& text);

}  // namespace vendaloo
