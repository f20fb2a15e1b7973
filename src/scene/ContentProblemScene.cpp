/*
 * Registers a scene builder that makes everything the error screen needs by itself: a camera, a
 * canvas, a panel and four labels. It reads no content file, so it still works when one is broken.
 * Nothing is created until the scene with this index is loaded.
 */
#include "scene/ContentProblemScene.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"

namespace vendaloo {

void RegisterContentProblemScene(const ContentProblem& problem) {
  // The problem is captured by value because the builder runs later, when the caller's object may
  // be gone.
  platform::SceneManager::RegisterScene(kContentProblemSceneIndex, [problem](platform::Scene&) {
    platform::GameObject& eye = platform::CreateGameObject("Main Camera");
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.clearFlags = platform::CameraClearFlags::SolidColor;
    camera.backgroundColor = platform::Color::FromBytes(28, 32, 48);

    platform::GameObject& canvas = platform::CreateGameObject("ContentProblemCanvas");
    canvas.AddComponent<platform::Canvas>();
    platform::Transform& root = canvas.transform();
    platform::UiKit::Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, {960, 760}});
    platform::UiKit::Label(root, "Title", "The game cannot start", {{0.5f, 0.5f}, {0, 280}, {880, 110}}, 64,
                           platform::UiPalette::kDanger);
    platform::UiKit::Label(root, "File", problem.file, {{0.5f, 0.5f}, {0, 170}, {880, 80}}, 48);
    // An empty entry means the whole file is at fault, so the "entry: " prefix is left out.
    platform::Text& message =
        platform::UiKit::Label(root, "Message", (problem.entry.empty() ? "" : problem.entry + ": ") + problem.message,
                               {{0.5f, 0.5f}, {0, -50}, {860, 300}}, 42);
    // Messages vary in length, so they wrap and start from the top of their box.
    message.alignment = platform::TextAnchor::UpperCenter;
    message.horizontalOverflow = platform::HorizontalWrapMode::Wrap;
    platform::UiKit::Label(root, "Hint", "Mend the file and start the game again.",
                           {{0.5f, 0.5f}, {0, -290}, {880, 80}}, 38, platform::UiPalette::kPrimary);
  });
}

}  // namespace vendaloo
