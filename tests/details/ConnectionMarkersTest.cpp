/*
 * Checks that the zones of the player's fighter have markers over them on screen, and that a
 * marker lights up once a drawn line reaches its zone. The fixture builds a camera, a parent
 * object and a marker prefab in code, then starts the system, which fills the list of markers in
 * the shared game state. A zone, its connection flag and its marker share one index. The tests set
 * a flag by hand and raise the draw-line event, on which the system reads the flags.
 */
#include <gtest/gtest.h>

#include "details/CheckObjectsConnectionSystem.h"
#include "drawing/DrawingFighterFixture.h"
#include "framework/events/GameSignals.h"
#include "model/CheckConnectionUIComponent.h"
#include "model/PlaneComponent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vendaloo {
namespace {

// The two sprites have no content of their own here; the checks tell them apart by address.
const platform::Sprite kBase;
const platform::Sprite kConnected;

class ConnectionMarkersTest : public testing::FighterTest {
 protected:
  ConnectionMarkersTest() {
    platform::GameObject& cameraObject = platform::CreateGameObject("Camera");
    cameraObject.transform().SetPosition({10, 0, -12});
    camera = &cameraObject.AddComponent<platform::Camera>();
    platform::GameObject& parent = platform::CreateGameObject("Markers", &screen->gameObject().transform());
    screen->_checkConnectionParent = parent.transform();
    ApplySkin("Model");
    markers = &AddSystem<CheckObjectsConnectionSystem>();
    markers->mainCamera = camera;
    markers->connectingUIPrefab = &platform::PrefabRegistry::Register("TestMarker", [](platform::GameObject& root) {
      platform::RectTransform::Of(root);
      auto& marker = root.AddComponent<CheckConnectionUIComponent>();
      marker.image = root.AddComponent<platform::Image>();
      marker.baseSprite = &kBase;
      marker.connectedSprite = &kConnected;
      marker.animator = root.AddComponent<platform::Animator>();
    });
    Frames(1);
    // Comes last, because the camera, the prefab, the parent and the fighter's zones must be in
    // place when the markers are made.
    markers->OnInit();
  }

  CheckConnectionUIComponent& Marker(size_t i) { return *game->CheckConnectionUIs.at(i); }
  // Reads the animator's flag, which is separate from the sprite; the tests check both.
  bool Lit(size_t i) { return Marker(i).animator->GetBool("IsConnected"); }

  platform::Camera* camera = nullptr;
  CheckObjectsConnectionSystem* markers = nullptr;
};

TEST_F(ConnectionMarkersTest, OneMarkerPerZoneOverItsZoneOnScreen) {
  ASSERT_EQ(game->CheckConnectionUIs.size(), 3u);
  EXPECT_EQ(markers->checkConnectionUIs, game->CheckConnectionUIs);
  for (size_t i = 0; i < 3; ++i) {
    const SpawningObjectComponent& zone = *Player().spawningObjectComponents[i];
    EXPECT_EQ(Marker(i).spawningObject.Get(), &zone);
    EXPECT_EQ(Marker(i).transform().parent(), screen->CheckConnectionParent());
    const glm::vec3 onScreen = camera->WorldToScreenPoint(zone.ZoneCentre());
    EXPECT_NEAR(Marker(i).transform().position().x, onScreen.x, 1e-3f);
    EXPECT_NEAR(Marker(i).transform().position().y, onScreen.y, 1e-3f);
  }
  // Markers follow their zones as the camera moves.
  camera->transform().SetPosition({9, 1, -12});
  // Called directly, as no frame runs here; moving the camera does not move a marker until the
  // system updates.
  markers->OnUpdate();
  const glm::vec3 onScreen = camera->WorldToScreenPoint(Player().spawningObjectComponents[2]->ZoneCentre());
  EXPECT_NEAR(Marker(2).transform().position().x, onScreen.x, 1e-3f);
}

TEST_F(ConnectionMarkersTest, AReachedZoneLightsItsMarkerAndBouncesItsPartOnce) {
  SpawningObjectComponent& rotor = *Player().spawningObjectComponents[1];
  const glm::vec3 startScale = rotor.transform().localScale();
  game->objectsConnections[1] = true;
  events->OnDrawLine.Invoke();
  EXPECT_FALSE(Lit(0));
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(2));
  EXPECT_EQ(Marker(1).image->sprite, &kConnected);
  EXPECT_EQ(Marker(0).image->sprite, &kBase);
  EXPECT_TRUE(rotor.wasScaled);

  // 0.4 s up to 1.4 times the scale and 0.4 s back; reached again halfway, it does not bounce again.
  float largest = 0;
  // Sixty frames outlast the bounce, and the event at frame 20 falls inside it. A second bounce
  // stacked on the first would push the largest scale past 1.4 times the start.
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 20) events->OnDrawLine.Invoke();
    Frames(1);
    largest = std::max(largest, rotor.transform().localScale().x);
  }
  EXPECT_NEAR(largest, startScale.x * 1.4f, 0.01f);
  EXPECT_NEAR(rotor.transform().localScale().x, startScale.x, 1e-4f);
  // The flag is still set and the bounce is over, yet the part must keep its size: a zone bounces
  // once, not once per line.
  events->OnDrawLine.Invoke();
  Frames(10);
  EXPECT_NEAR(rotor.transform().localScale().x, startScale.x, 1e-4f);
}

TEST_F(ConnectionMarkersTest, PickingAnotherBlueprintRebuildsTheMarkers) {
  // A Ref turns false when its object is destroyed, so the check below shows that the old marker
  // is gone and not just dropped from the list.
  const platform::Ref<CheckConnectionUIComponent> old = game->CheckConnectionUIs[0];
  PickBluePrint("Pirate");
  EXPECT_FALSE(old);
  ASSERT_EQ(game->CheckConnectionUIs.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Marker(i).spawningObject, Player().spawningObjectComponents[i]);
  events->OnDrawLine.Invoke();
  EXPECT_FALSE(Lit(0));
  EXPECT_FALSE(Lit(1));
}

}  // namespace
}  // namespace vendaloo
