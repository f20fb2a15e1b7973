/*
 * Describes the running game as JSON for the page's scripts, with positions in canvas CSS pixels
 * so that a script can aim its events at them. Probe fills the object in stages and returns early
 * while there is no state or no GameData, so readers must expect missing keys. World points and
 * widgets both go through OnCanvas. The frame counter is kept here and advanced by CountFrame; the
 * rest is read from the game at each call.
 */
#include "app/web/WebProbe.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/web/WebInput.h"
#include "details/ItemDragHandlerComponent.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "framework/utilities/FramerokExtensions.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vendaloo {

namespace {

using Json = platform::json::Json;

long long frames = 0;

tovarn::GameData* FindGame() {
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return game;
  return nullptr;
}

// Framebuffer pixels (origin bottom left) to canvas CSS pixels (origin top left).
Json OnCanvas(glm::vec2 pixels) {
  // The reverse of WebInput's ToPixels: with a 1080x1920 framebuffer on a 360x640 canvas, (270,
  // 1440) becomes (90, 160). The lower bound of 1 on the screen size avoids dividing by zero.
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  const double x = pixels.x * cssWidth / std::max(platform::Screen::width, 1);
  const double y = cssHeight - pixels.y * cssHeight / std::max(platform::Screen::height, 1);
  return Json::array({x, y});
}

// Gives JSON null when there is no main camera. The depth of the screen point is dropped.
Json OfWorld(const glm::vec3& world) {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return nullptr;
  const glm::vec3 point = camera->WorldToScreenPoint(world);
  return OnCanvas({point.x, point.y});
}

// A hidden widget gives null, which differs from a missing key: the widget exists but cannot be
// pressed now.
Json OfWidget(platform::GameObject& widget) {
  if (!widget.activeInHierarchy()) return nullptr;
  return OnCanvas(platform::RectTransform::Of(widget).ScreenRect().center());
}

// No plane gives an empty object, and "pilot" is left out when there is no character. Inactive
// balls are skipped, so an index in "balls" is not an index in ballsComponents.
Json Fighter(const PlaneComponent* plane) {
  Json fighter = Json::object();
  if (!plane) return fighter;
  if (const CharacterComponent* character = plane->characterComponent.Get())
    fighter["pilot"] = OfWorld(character->transform().position());
  Json balls = Json::array();
  for (const auto& ball : plane->ballsComponents)
    if (ball && ball->gameObject().activeInHierarchy()) balls.push_back(OfWorld(ball->transform().position()));
  fighter["balls"] = balls;
  return fighter;
}

Json Probe() {
  Json probe = Json::object();
  probe["frame"] = frames;
  probe["presses"] = WebInput::pressesFed();
  probe["screen"] = Json::array({platform::Screen::width, platform::Screen::height});
  if (!tovarn::Bootstrap::currentState) return probe;
  probe["state"] = tovarn::FramerokExtensions::GetName(tovarn::Bootstrap::GetCurrentGamestate());
  // The text held in Prefs, passed on as a string; it can differ from the live PlayerData until
  // that is saved.
  probe["record"] = platform::Prefs::GetString(tovarn::kPlayerDataKey);
  tovarn::GameData* game = FindGame();
  if (!game) return probe;
  PlaneComponent* player = game->playerPlane.Get();
  probe["player"] = Fighter(player);
  // Only the first enemy is described.
  probe["enemy"] = Fighter(game->enemiesPlanes.empty() ? nullptr : game->enemiesPlanes[0].Get());
  probe["allBallsSpawned"] = game->allBallsSpawned;
  Json zones = Json::array();
  // Without a player plane the key is still there, with an empty array.
  if (player)
    for (const auto& part : player->spawningObjectComponents)
      if (part) zones.push_back(OfWorld(part->ZoneCentre()));
  probe["zones"] = zones;
  // The detail slots a finger can drag now, and where the dragged detail sits above the finger.
  Json details = Json::array();
  for (ItemDragHandlerComponent* handler : platform::FindObjectsOfType<ItemDragHandlerComponent>()) {
    if (!handler->Item() || !handler->gameObject().activeInHierarchy()) continue;
    // A locked slot is still listed, so a script has to check this flag before it tries to drag.
    const bool locked = handler->LockImage() && handler->LockImage()->isActiveAndEnabled();
    details.push_back({{"slot", OfWidget(handler->gameObject())}, {"locked", locked}});
  }
  probe["details"] = details;
  // A dragged detail sits above the finger: the finger lets go this far from the ball it aims at.
  const tovarn::EventManager* events = tovarn::EventManager::Instance();
  const glm::vec3 offset = events ? events->FingerOffset() : glm::vec3(0);
  // Mapping two points and subtracting them leaves only the scale, as the canvas height used for
  // the y flip cancels out. An offset of (0, 150) pixels at three pixels per CSS pixel gives (0,
  // 50): the finger lets go 50 CSS pixels below its target. Without an EventManager the result is
  // (0, 0).
  const Json origin = OnCanvas(glm::vec2(0)), shifted = OnCanvas(-glm::vec2(offset));
  probe["dropOffset"] = Json::array(
      {shifted[0].get<double>() - origin[0].get<double>(), shifted[1].get<double>() - origin[1].get<double>()});
  auto* drawing = platform::FindObjectOfType<tovarn::DrawingUIScreen>(true);
  // "start" is missing when there is no screen or button, and null when the button is hidden.
  if (platform::Button* start = drawing ? drawing->StartGameButton() : nullptr)
    probe["start"] = OfWidget(start->gameObject());
  // The result and the panel's button that moves on: the reward chain's panels one after the
  // other after a win, retry after a loss.
  if (auto* result = platform::FindObjectOfType<tovarn::ResultUIScreen>(true)) {
    // The win panel is tested first and would take precedence if both were active. With neither
    // active there is no "result" key.
    if (result->winPanel && result->winPanel->activeInHierarchy()) {
      probe["result"] = "win";
      // The first button found in the panel is taken at each probe, so "next" can change while
      // "result" stays "win". It is left out when no button is found.
      if (auto* button = result->winPanel->GetComponentInChildren<platform::Button>())
        probe["next"] = OfWidget(button->gameObject());
    } else if (result->losePanel && result->losePanel->activeInHierarchy()) {
      probe["result"] = "lose";
      if (result->RetryBtn) probe["next"] = OfWidget(result->RetryBtn->gameObject());
    }
  }
  return probe;
}

}  // namespace

// "frame" in the probe is the number of these calls, so call it once per frame.
void CountFrame() { ++frames; }

}  // namespace vendaloo

// Read by the page's scripts: Module.UTF8ToString(Module._vendaloo_probe()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vendaloo_probe() {
  // Static so that the returned pointer stays valid after the return. The next call overwrites the
  // text, so the page must copy it first, as UTF8ToString does.
  static std::string text;
  text = vendaloo::Probe().dump();
  return text.c_str();
}
