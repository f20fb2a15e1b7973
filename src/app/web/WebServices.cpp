/*
 * Connects the game to the browser through small JavaScript functions for vibration, new tabs and
 * a save folder mounted on IndexedDB. MountStore has to run first, because it creates the record
 * that the load check and the writer share. The frame loop then polls StoreLoaded until the
 * asynchronous read-back has ended, and from there PersistStore copies the folder out again.
 */
#include "app/web/WebServices.h"

#include <emscripten/emscripten.h>

#include "platform/Log.h"

namespace vendaloo {

namespace {

// The page's side, in JavaScript. Module.vendalooStore is the state of the saved game's folder.
EM_JS(void, VibrateMilliseconds, (int first, int pause, int second), {
  if (!navigator.vibrate) return;
  navigator.vibrate(pause > 0 ? [ first, pause, second ] : first);
});

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

EM_JS(void, MountFolder, (const char* path), {
  const folder = UTF8ToString(path);
  FS.mkdir(folder);
  Module.vendalooStore = {loaded : false, writing : false, again : false};
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    console.warn('vendaloo: no IndexedDB, the saved game lives in memory: ' + error);
    Module.vendalooStore.loaded = true;
    return;
  }
  FS.syncfs(
      true, function(error) {
        if (error) console.warn('vendaloo: the saved game could not be read back: ' + error);
        // Set after an error too, so a failed read lets the game start instead of leaving the
        // frame loop waiting for ever.
        Module.vendalooStore.loaded = true;
      });
});

EM_JS(int, FolderLoaded, (), { return Module.vendalooStore && Module.vendalooStore.loaded ? 1 : 0; });

EM_JS(void, WriteFolder, (), {
  const store = Module.vendalooStore;
  if (store.writing) {
    // One flag serves however many calls come during a write: three of them lead to a single
    // further sync, which copies the folder as it stands by then.
    store.again = true;
    return;
  }
  const write = function() {
    store.writing = true;
    // Cleared before the sync begins, so a call that arrives during it raises the flag again.
    store.again = false;
    FS.syncfs(
        false, function(error) {
          if (error) console.warn('vendaloo: the saved game could not be written: ' + error);
          store.writing = false;
          if (store.again) write();
        });
  };
  write();
});

}  // namespace

void WebHaptics::Vibrate() {
  if (enabled_) VibrateMilliseconds(400, 0, 0);
}

void WebHaptics::Play(platform::HapticPattern pattern) {
  if (!enabled_) return;
  switch (pattern) {
    case platform::HapticPattern::Success:
      // 30 ms on, 60 off, 30 on; a pause of 0, as for Selection, sends only the first pulse.
      VibrateMilliseconds(30, 60, 30);
      break;
    case platform::HapticPattern::Warning:
      VibrateMilliseconds(60, 40, 60);
      break;
    case platform::HapticPattern::Selection:
      VibrateMilliseconds(10, 0, 0);
      break;
  }
}

void WebUrlOpener::OpenURL(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    platform::Log::Warning("Open URL: not a web link, not opened");
    return;
  }
  OpenInNewTab(url.c_str());
}

void MountStore() { MountFolder(kWebSaveFolder); }

bool StoreLoaded() { return FolderLoaded() != 0; }

void PersistStore() { WriteFolder(); }

}  // namespace vendaloo
