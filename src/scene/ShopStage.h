#pragma once
// The shop's part of the scene: the shop screen's layout, the templates of its panels, tabs,
// cells, pages and dots, the panel factory, the drawing screen's shop button and the rewarded
// video entry.
#include <memory>

#include "platform/Ref.h"
#include "scene/SceneParts.h"

namespace platform {
class Animator;
class Material;
}  // namespace platform

namespace vendaloo {

class ShopLoaderSystem;
class SkinShopUIFactory;

struct ShopStageParts {
  platform::Ref<SkinShopUIFactory> factory;
  platform::Ref<platform::Animator> shopButtonAnimator;
  std::shared_ptr<platform::Material> shiningMat;
};

// Builds on the shop, menu and drawing screens of the screens builder.
ShopStageParts BuildShopStage(const ScreensParts& screens);
// Gives the shop its catalogues, factory, shop button and sprites.
void ConfigureShopLoader(ShopLoaderSystem& loader, const ShopStageParts& parts);

}  // namespace vendaloo
