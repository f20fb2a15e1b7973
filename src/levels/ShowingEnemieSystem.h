#pragma once
// ShowingEnemieSystem: the enemy's preview on the drawing screen: a camera framing the enemy
// into a picture, and its name, until the fight begins.
#include <memory>
#include <string>

#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/EGamestate.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"

namespace platform {
class Camera;
class Texture;
}  // namespace platform

namespace vendaloo {

class PlayersNames;

class ShowingEnemieSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>, public tovarn::IIniting {
 public:
  // Scene values.
  std::shared_ptr<platform::Texture> renderTexture;
  platform::Ref<platform::Camera> PreviewCamera;
  platform::Ref<vendaloo::PlayersNames> playersNames;

  // The first levels face numbered bots; named enemies come after these.
  static constexpr int kNumberedBots = 3;

  void OnInit() override;
  void SetPreviewCamSize();
  void StopRenderingPreview(tovarn::EGamestate state);

 private:
  std::string EnemyName() const;
};

}  // namespace vendaloo
