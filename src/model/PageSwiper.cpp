/*
 * Turns pages by sliding the whole strip, one page width per step, while the pages keep their
 * places on it. Move picks the target and the new page number, then StartMove either puts the
 * strip there at once or leaves Update to ease it over several frames. panelLocation holds the
 * strip's resting place for the current page, even while the strip is still travelling. Pages and
 * PageMenuImgs are matched by index, and the dots and arrows are refreshed from curPageNumber.
 * Awake measures the page width, which the layout and every turn depend on.
 */
#include "model/PageSwiper.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vendaloo {

void PageSwiper::Awake() {
  curPageNumber = 0;
  UpdateCurPageDisp();
  panelLocation = transform().localPosition();
  if (GetPageWithRectTransform) {
    glm::vec3 corners[4];
    GetPageWithRectTransform->GetLocalCorners(corners);
    pageWidth = corners[2].x - corners[1].x;
    pageHeight = corners[1].y - corners[0].y;
  }
  if (left) left->onClick.AddListener(*this, [this] { MoveToPrevPage(false); });
  if (right) right->onClick.AddListener(*this, [this] { MoveToNextPage(false); });
  platform::Log::Info(std::to_string(pageWidth) + "  " + std::to_string(pageWidth) + "      Width of transform page");
  SwitchArrows();
}

void PageSwiper::OnEnable() {
  // Page i belongs at i times pageWidth; an empty reference is skipped but still takes up its
  // place.
  for (size_t i = 0; i < Pages.size(); ++i)
    if (Pages[i]) Pages[i]->SetAnchoredPosition({pageWidth * static_cast<float>(i), 0});
}

platform::Transform& PageSwiper::AddAPage() {
  if (PageIndexerPrefab && PageIndexersParent) {
    platform::GameObject& dot = platform::Instantiate(*PageIndexerPrefab, PageIndexersParent.Get());
    dot.transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* image = dot.GetComponent<platform::Image>()) PageMenuImgs.emplace_back(image);
  }
  assert(PagePlaceAndPagePrefab && "a pager needs its page template");
  platform::Transform* parent = PagePlacesParent ? PagePlacesParent.Get() : &transform();
  platform::GameObject& page = platform::Instantiate(*PagePlaceAndPagePrefab, parent);
  page.transform().SetLocalScale(glm::vec3(1.0f));
  platform::RectTransform& rect = platform::RectTransform::Of(page);
  // Placed where the strip shows it; the page's index is its place.
  rect.SetAnchoredPosition({pageWidth * static_cast<float>(Pages.size()), 0});
  // Added only after it is placed, because the size before this line is the new page's index: with
  // two pages of width 800, the third lands at 1600.
  Pages.emplace_back(rect);
  UpdateCurPageDisp();
  SwitchArrows();
  return page.transform();
}

void PageSwiper::SetChildren(const platform::Prefab& cell, int count, int pageIndex) {
  assert(pageIndex >= 0 && pageIndex < pagesNumber());
  for (int i = 0; i < count; ++i) platform::Instantiate(cell, &Pages[static_cast<size_t>(pageIndex)]->transform());
}

void PageSwiper::ClearPanels() {
  const size_t pages = Pages.size();
  for (const auto& page : Pages)
    if (page) platform::Destroy(&page->gameObject());
  for (size_t i = 0; i < pages && i < PageMenuImgs.size(); ++i)
    if (PageMenuImgs[i]) platform::Destroy(&PageMenuImgs[i]->gameObject());
  Pages.clear();
  PageMenuImgs.clear();
}

void PageSwiper::JumpToPage(int page) {
  // The inner max keeps the upper bound at 0 for an empty pager; std::clamp is undefined when the
  // upper bound is below the lower one.
  page = std::clamp(page, 0, std::max(0, pagesNumber() - 1));
  while (curPageNumber < page) {
    const int before = curPageNumber;
    MoveToNextPage(true);
    // Move can refuse a step and leave the page number as it was; without this exit the loop would
    // never end.
    if (curPageNumber == before) break;
  }
  while (curPageNumber > page) {
    const int before = curPageNumber;
    MoveToPrevPage(true);
    if (curPageNumber == before) break;
  }
}

void PageSwiper::MoveToNextPage(bool instant) { Move(1, instant); }
void PageSwiper::MoveToPrevPage(bool instant) { Move(-1, instant); }

// Only the sign of percentage counts; the step is one page whatever its size. With pages 800 wide,
// a turn from page 1 at x -800 to the next sets the target to -1600 and the page to 2. A refused
// turn eases the strip back to its resting place.
void PageSwiper::Move(float percentage, bool instant) {
  const glm::vec3 strip = transform().localPosition();
  glm::vec3 target = panelLocation;
  if (percentage > 0 && strip.x > -pageWidth * pagesNumber() && curPageNumber < pagesNumber() - 1) {
    target.x -= pageWidth;
    ++curPageNumber;
  } else if (percentage < 0 && strip.x < 0 && curPageNumber > 0) {
    target.x += pageWidth;
    --curPageNumber;
  } else {
    SnapBack();
    return;
  }
  // The page number must already be updated here, because an instant move refreshes the arrows
  // from it inside StartMove.
  StartMove(target, instant);
  panelLocation = target;
  UpdateCurPageDisp();
}

void PageSwiper::StartMove(glm::vec3 target, bool instant) {
  moving_ = false;
  if (instant) {
    transform().SetLocalPosition(target);
    SwitchArrows();
    return;
  }
  moving_ = true;
  moveT_ = 0;
  // Starts from where the strip is now, not from panelLocation, so a turn begun during another one
  // continues without a jump.
  moveFrom_ = transform().localPosition();
  moveTo_ = target;
}

void PageSwiper::SnapBack() {
  moving_ = true;
  moveT_ = 0;
  moveFrom_ = transform().localPosition();
  moveTo_ = panelLocation;
}

void PageSwiper::Update() {
  if (!moving_) return;
  // The lower bound on easing avoids a division by zero. With easing 0.5, a quarter of a second
  // brings moveT_ to 0.5, which smoothstep also maps to 0.5, half the way.
  moveT_ += platform::Time::deltaTime / std::max(easing, 1e-4f);
  const float s = std::clamp(glm::smoothstep(0.0f, 1.0f, moveT_), 0.0f, 1.0f);
  transform().SetLocalPosition(moveFrom_ + (moveTo_ - moveFrom_) * s);
  // moveT_ may overshoot 1, but s stops at 1, so the last step ends on the target. The arrows
  // change only now, after an eased turn has finished.
  if (moveT_ < 1) return;
  moving_ = false;
  SwitchArrows();
}

void PageSwiper::SwitchArrows() {
  if (left) left->gameObject().SetActive(curPageNumber > 0);
  if (right) right->gameObject().SetActive(curPageNumber < pagesNumber() - 1);
}

void PageSwiper::UpdateCurPageDisp() {
  for (size_t i = 0; i < PageMenuImgs.size(); ++i) {
    if (!PageMenuImgs[i]) continue;
    platform::Color color = static_cast<int>(i) == curPageNumber ? activePageColor : inActivePageColor;
    // With fewer than two pages there is nothing to choose between, so the dots are made fully
    // transparent.
    if (pagesNumber() < 2) color.a = 0;
    PageMenuImgs[i]->color = color;
  }
  lastPageNumber = curPageNumber;
}

}  // namespace vendaloo
