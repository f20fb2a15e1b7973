/*
 * Loads a list of names once and draws from it at random, optionally taking the drawn name out.
 * Start loads it early, and a draw that comes before Start loads it itself.
 */
#include "levels/PlayersNames.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace vendaloo {

std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  size_t from = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
    // Nothing is trimmed or skipped: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty name.
    names.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  names.push_back(text.substr(from));
  return names;
}

void PlayersNames::Start() {
  if (!wasLoaded) LoadNames();
}

void PlayersNames::LoadNames() { ReloadFile(); }

// Replaces the whole list, so names removed by earlier draws come back.
void PlayersNames::ReloadFile() {
  const auto text = platform::Resources::ReadText(dataFile);
  if (!text) {
    platform::Log::Error("Cannot read the names file assets/" + dataFile);
    namesList.clear();
  } else {
    namesList = SplitNames(*text);
  }
  // Set after a failed read too, so later draws do not try the file again.
  wasLoaded = true;
}

std::string PlayersNames::GetRandomName(bool remove) {
  if (!wasLoaded) LoadNames();
  if (namesList.empty()) {
    platform::Log::Error("No names left in assets/" + dataFile);
    return "";
  }
  const size_t index = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(namesList.size())));
  std::string name = namesList[index];
  if (remove) namesList.erase(namesList.begin() + static_cast<std::ptrdiff_t>(index));
  return name;
}

}  // namespace vendaloo
