#pragma once
// Scenes by index. A scene is a builder that fills the engine's scene with objects;
// LoadScene takes effect at the end of the current frame.
#include <functional>

#include "platform/Scene.h"

namespace platform {

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void RegisterScene(int index, Builder builder);
  static const Builder* Find(int index);
  static void LoadScene(int index);
  static int GetActiveSceneIndex();
};

}  // namespace platform
