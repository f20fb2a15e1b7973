/*
 * Keeps references to the registered canvases and runs layout, painting and pointer hit tests for
 * the active root ones. Painting and raycasts share one depth-first walk that hands over each
 * enabled graphic with the alpha, raycast blocking and clip gathered from its ancestors; Paint
 * draws in that order, while Raycast collects in it and then reverses. Two frame stamps,
 * preparedFrame_ and paintedFrame_, let the pointer path and Render skip layout already done this
 * frame.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParts.h"

namespace platform {

UiModule::UiModule() {
  RenderModule& render = Engine::Current().Module<RenderModule>();
  render.AddUiPainter([this, &render](UiDrawList& list) {
    if (render.backend().draws()) Paint(list);  // headless: layout and events only
  });
}

void UiModule::Register(Canvas& canvas) {
  // Removing first keeps one entry per canvas; registering again moves it to the end.
  Unregister(canvas);
  canvases_.emplace_back(canvas);
}

void UiModule::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& entry) { return !entry || entry.Get() == &canvas; });
}

std::vector<Canvas*> UiModule::Canvases() const {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : canvases_)
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas.Get());
  // The sort is stable, so canvases with equal sortingOrder stay in registration order.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void UiModule::Prepare() {
  preparedFrame_ = Time::frameCount;
  for (Canvas* canvas : Canvases()) {
    canvas->FitToScreen();
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
  }
}

void UiModule::PrepareOncePerFrame() {
  if (preparedFrame_ != Time::frameCount) Prepare();
}

// The branch is passed by value: what a node changes reaches its own subtree but not its siblings.
void UiModule::Walk(Transform& node, Branch branch, const Visitor& visit) {
  GameObject& object = node.gameObject();
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  const UiParts& parts = PartsOf(object);
  for (const Ref<CanvasGroup>& group : parts.groups) {
    if (!group || !group->enabled()) continue;
    // Drops the alpha and blocking inherited so far but keeps the clip. Under a parent at 0.5, a
    // group of 0.8 gives 0.4, or 0.8 when it ignores its parents.
    if (group->ignoreParentGroups) {
      branch.alpha = 1;
      branch.blocksRaycasts = true;
    }
    branch.alpha *= group->alpha;
    branch.blocksRaycasts = branch.blocksRaycasts && group->blocksRaycasts;
  }
  // The mask also clips this object's own graphics, and nested masks narrow the clip to their
  // common area.
  if (parts.mask && parts.mask->enabled()) {
    const UiRect area = RectTransform::Of(object).ScreenRect();
    branch.clip = branch.clip ? branch.clip->Intersect(area) : area;
  }
  // A copy: painting or a raycast test must not change the list, but a Ref may die meanwhile.
  const std::vector<Ref<Graphic>> graphics = parts.graphics;
  for (const Ref<Graphic>& graphic : graphics)
    if (graphic && graphic->isActiveAndEnabled()) visit(*graphic, branch);
  // A copy: a widget may reorder or add siblings while it is visited.
  const std::vector<Transform*> children = node.children();
  for (Transform* child : children) Walk(*child, branch, visit);
}

void UiModule::WalkAll(const Visitor& visit) {
  for (Canvas* canvas : Canvases()) Walk(canvas->transform(), Branch{}, visit);
}

void UiModule::Render() {
  // Paint lays out the frame itself, so this covers frames without painting, such as headless
  // runs.
  if (paintedFrame_ != Time::frameCount) Prepare();
}

void UiModule::Paint(UiDrawList& list) {
  paintedFrame_ = Time::frameCount;
  Prepare();
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold})
    if (Font* font = Font::Default(style)) font->TrimAtlas();
  UiPainter painter(list);
  WalkAll([&](Graphic& graphic, const Branch& branch) {
    painter.Begin(graphic.transform().localToWorldMatrix(), branch.alpha, branch.clip);
    graphic.Paint(painter);
  });
}

std::vector<Graphic*> UiModule::Raycast(const glm::vec2& screenPoint) {
  // Held as Refs, so a graphic that dies during the walk is dropped below instead of being
  // returned.
  std::vector<Ref<Graphic>> hits;
  WalkAll([&](Graphic& graphic, const Branch& branch) {
    if (!graphic.raycastTarget || !branch.blocksRaycasts) return;
    if (branch.clip && !branch.clip->Contains(screenPoint)) return;
    if (graphic.IsRaycastLocationValid(screenPoint)) hits.emplace_back(graphic);
  });
  std::vector<Graphic*> topmostFirst;
  for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
    if (*hit) topmostFirst.push_back(hit->Get());
  return topmostFirst;
}

}  // namespace platform
