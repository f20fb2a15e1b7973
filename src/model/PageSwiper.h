#pragma once
// PageSwiper: a horizontal strip of pages turned by the arrow buttons, with a row of indicator
// dots. The shop's panels and the blueprint picker hold their cells on it. Its own transform is
// the strip; pages sit side by side at one page width apart.
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Button;
class Image;
class Prefab;
class RectTransform;
class Transform;
}  // namespace platform

namespace vendaloo {

class PageSwiper : public platform::Component {
 public:
  // Scene data.
  float percentThreshold = 0.4f;  // share of the screen width a drag must cover to turn the page
  float easing = 0.5f;            // seconds of a page turn or snap back
  platform::Ref<platform::Transform> PageIndexersParent;
  const platform::Prefab* PageIndexerPrefab = nullptr;
  platform::Ref<platform::Transform> PagePlacesParent;
  const platform::Prefab* PagePlaceAndPagePrefab = nullptr;
  platform::Ref<platform::RectTransform> GetPageWithRectTransform;
  platform::Color activePageColor = platform::Color::White();
  platform::Color inActivePageColor{1, 1, 1, 0.35f};
  platform::Ref<platform::Button> left;
  platform::Ref<platform::Button> right;

  glm::vec3 panelLocation{0.0f};
  float pageWidth = 0;
  float pageHeight = 0;
  int curPageNumber = 0;
  int lastPageNumber = 1;
  std::vector<platform::Ref<platform::RectTransform>> Pages;
  std::vector<platform::Ref<platform::Image>> PageMenuImgs;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  platform::Transform& AddAPage();
  // `count` copies of `cell` inside page `pageIndex`.
  void SetChildren(const platform::Prefab& cell, int count, int pageIndex);
  void ClearPanels();
  void JumpToPage(int page);
  void MoveToNextPage(bool instant);
  void MoveToPrevPage(bool instant);
  // A positive share turns to the next page, a negative one to the previous.
  void Move(float percentage, bool instant);
  void SwitchArrows();
  void UpdateCurPageDisp();
  int pagesNumber() const { return static_cast<int>(Pages.size()); }
  bool IsMoving() const { return moving_; }

 private:
  void SnapBack();
  void StartMove(glm::vec3 target, bool instant);

  bool moving_ = false;
  float moveT_ = 0;
  glm::vec3 moveFrom_{0.0f};
  glm::vec3 moveTo_{0.0f};
};

}  // namespace vendaloo
