#pragma once
// UiModule: the canvases of one engine. It fits them to the screen, lays them out, finds what
// the pointer is over and paints them into the renderer's UI draw list, canvas by canvas in
// sorting order and, within a canvas, parents before children in sibling order.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;
class Graphic;
class Transform;

class UiModule : public EngineModule {
 public:
  // Joins the render module's UI painters.
  UiModule();

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Root canvases in drawing order.
  std::vector<Canvas*> Canvases() const;

  // Fits every canvas to the screen and rebuilds every layout group.
  void Prepare();
  // Prepare, unless it already ran this frame (the pointer's raycasts).
  void PrepareOncePerFrame();
  void Paint(UiDrawList& list);
  // Raycast targets under the screen point, topmost first.
  std::vector<Graphic*> Raycast(const glm::vec2& screenPoint);

  // Lays out what the frame changed, also when nothing is drawn.
  void Render() override;

 private:
  struct Branch {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<UiRect> clip;
  };
  using Visitor = std::function<void(Graphic&, const Branch&)>;
  void Walk(Transform& node, Branch branch, const Visitor& visit);
  void WalkAll(const Visitor& visit);

  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
  long long preparedFrame_ = -1;
  long long paintedFrame_ = -1;
};

}  // namespace platform
