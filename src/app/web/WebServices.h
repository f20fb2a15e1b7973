#pragma once
// The browser's stand-ins for the phone's services, and the saved game's folder kept in the
// page's IndexedDB.
#include <string>

#include "platform/services/HapticsService.h"
#include "platform/services/UrlOpener.h"

namespace vendaloo {

// navigator.vibrate where the browser has it; nothing elsewhere. Honours the global switch.
class WebHaptics : public platform::HapticsService {
 public:
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }
  void Vibrate() override;
  void Play(platform::HapticPattern pattern) override;

 private:
  bool enabled_ = true;
};

// Opens a store page in a new tab. Only http and https links are opened; the text is never run.
class WebUrlOpener : public platform::UrlOpener {
 public:
  void OpenURL(const std::string& url) override;
};

inline constexpr const char* kWebSaveFolder = "/save";

// Mounts kWebSaveFolder on IndexedDB and starts reading it back; StoreLoaded turns true once the
// files are there (or the browser has no IndexedDB, and the game keeps its records in memory).
void MountStore();
bool StoreLoaded();
// Writes the folder back to IndexedDB. Calls while a write is under way run once it is done, so
// the last save is always the one kept.
void PersistStore();

}  // namespace vendaloo
