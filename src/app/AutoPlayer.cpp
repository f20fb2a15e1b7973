/*
 * Plays the game by feeding synthetic pointer events, choosing each gesture from what the scene
 * currently holds. BeforeFrame is the entry point, called once a frame: it feeds one step from the
 * steps_ queue, or else counts down idle_, or else runs the stage machine, which looks at the
 * scene and lets the Plan methods queue the next gesture. Stages therefore act only once the
 * previous gesture has been fed in full. Steering the fight is the exception: Steer feeds the
 * input directly and tracks the held finger in holding_ and holdAt_. A change of the game record's
 * instance id starts the stages over.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "daily/MissionUIObject.h"
#include "details/ItemDragHandlerComponent.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/DailyMissionsUIScreen.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rewards/ChestCompositePanel.h"
#include "rewards/ChestObject.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "scene/BallTemplate.h"
#include "upgrades/Upgrade.h"
#include "upgrades/UpgradeUI.h"

namespace vendaloo {

namespace {

using tovarn::EGamestate;

constexpr float kStrokeSpeed = 14;  // pixels a frame, as a steady finger draws
// Also a speed per frame, for detail drags and ink filling. PlanPath multiplies both speeds by
// ScreenScale, so 40 means 20 real pixels on a screen 540 wide.
constexpr float kDragSpeed = 40;
constexpr float kStickReach = 120;  // reference pixels from where the finger landed
// In units of the stick's full reach: 0.5 shifts the aim by up to 60 of the 120 reference pixels,
// before Steer limits the sum to full reach.
constexpr float kMaxAimOffset = 0.5f;

// Takes the first injected item that is a GameData, or null when there is none. It is looked up
// anew at each use rather than kept, because the record is replaced with the level.
tovarn::GameData* FindGame() {
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return game;
  return nullptr;
}

// Drops the depth of the projected point. Without a main camera the result is (0, 0), which
// callers cannot tell from a real position.
glm::vec2 OnScreen(const glm::vec3& world) {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return glm::vec2(0);
  const glm::vec3 point = camera->WorldToScreenPoint(world);
  return {point.x, point.y};
}

glm::vec2 Centre(platform::GameObject& widget) { return platform::RectTransform::Of(widget).ScreenRect().center(); }

// The cast comes before the division, so a width of 540 gives 0.5 and not an integer 0.
float ScreenScale() { return static_cast<float>(platform::Screen::width) / 1080.0f; }

// The three overloads treat null as not shown, so callers can pass a getter's result straight in.
// An object that is active itself but sits under an inactive parent does not count as shown
// either.
bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }
bool Shown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }
bool Shown(const platform::Component* widget) { return widget && widget->gameObject().activeInHierarchy(); }

// A closed chest on show while its panel has keys to open it.
ChestObject* ChestToOpen(platform::GameObject& winPanel) {
  // The panel is looked up from each chest, since it holds the tries left. A null result sends the
  // Result stage on to the panel's buttons.
  for (ChestObject* chest : winPanel.GetComponentsInChildren<ChestObject>()) {
    const auto* panel = chest->GetComponentInParent<ChestCompositePanel>();
    if (!chest->isOpen && panel && panel->HasTriesLeft()) return chest;
  }
  return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer() = default;

// Brings the stage machine back to its start for a freshly loaded level. An armDelay_ of -1 means
// that no wait before the multiplier tap has been drawn yet.
void AutoPlayer::NewLevel() {
  stage_ = Stage::WaitDrawing;
  armDelay_ = -1;
  settled_ = false;
  steps_.clear();
  idle_ = 0;
  waited_ = 0;
  holding_ = false;
  // The aim is off by up to half the stick in some direction, drawn once per fight.
  aimOffset_ = platform::Random::insideUnitCircle() * kMaxAimOffset;
}

// Takes the longer of the two pauses instead of adding them: Idle(3) with 10 frames left still
// leaves 10.
void AutoPlayer::Idle(int frames) { idle_ = std::max(idle_, frames); }

// Queues only moves; the press and release are up to the caller. The start point is not queued,
// and the last move lands exactly on the end. The step count is rounded down but is at least 1, so
// a path of no length still gives one move. For example, 100 pixels at 14 a frame on a 1080 wide
// screen makes 7 moves of about 14.3 pixels.
void AutoPlayer::PlanPath(glm::vec2 from, glm::vec2 to, float pixelsPerFrame) {
  const int count = std::max(1, static_cast<int>(glm::distance(from, to) / (pixelsPerFrame * ScreenScale())));
  for (int i = 1; i <= count; ++i)
    steps_.push_back({platform::PointerEventType::Move, glm::mix(from, to, static_cast<float>(i) / count)});
}

// Two steps, so the press and the release reach the input on separate frames.
void AutoPlayer::PlanTap(glm::vec2 position) {
  steps_.push_back({platform::PointerEventType::Press, position});
  steps_.push_back({platform::PointerEventType::Release, position});
}

// Queues the whole drawing as one gesture: a press on the first zone, moves through the others,
// the optional fill, and one release. It needs playerPlane, which WaitDrawing has checked before
// the stages get this far. With no zones nothing is queued.
void AutoPlayer::PlanStroke(tovarn::GameData& game) {
  std::vector<glm::vec2> zones;
  for (const auto& part : game.playerPlane->spawningObjectComponents)
    if (part) zones.push_back(OnScreen(part->ZoneCentre()));
  if (zones.empty()) return;
  // Round the pilot in turn, and closed: the ring of balls shields the pilot from every side.
  glm::vec2 pilot(0);
  // The mean of the zones stands in for the pilot when the plane has no character.
  for (const glm::vec2& zone : zones) pilot += zone / static_cast<float>(zones.size());
  if (const CharacterComponent* character = game.playerPlane->characterComponent.Get())
    pilot = OnScreen(character->transform().position() + glm::vec3(0, 0.4f, 0));
  if (shieldsPilot) {
    // Orders the zones by their angle round the pilot, from -pi to pi, so that the stroke goes
    // round without crossing the middle. Zones below, right, above and left of the pilot, with y
    // upwards, come in that order.
    std::sort(zones.begin(), zones.end(), [pilot](glm::vec2 a, glm::vec2 b) {
      return std::atan2(a.y - pilot.y, a.x - pilot.x) < std::atan2(b.y - pilot.y, b.x - pilot.x);
    });
    zones.push_back(zones.front());
  }
  steps_.push_back({platform::PointerEventType::Press, zones.front()});
  for (size_t i = 1; i < zones.size(); ++i) PlanPath(zones[i - 1], zones[i], kStrokeSpeed);
  if (fillsInk) PlanFill(game, zones.back());
  // Lifts the finger where the last queued step left it: the end of the last fill row, or else the
  // last zone.
  steps_.push_back({platform::PointerEventType::Release, steps_.back().position});
}

// Continues the stroke from its last point in rows over the zones' bounding box, from the top
// down, with the finger still pressed.
void AutoPlayer::PlanFill(const tovarn::GameData& game, glm::vec2 from) {
  // Inverted limits, so that the first zone sets both. If there are no zones, low stays above high
  // and the check below returns.
  glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const auto& part : game.playerPlane->spawningObjectComponents)
    if (part) {
      low = glm::min(low, part->ZoneCentre());
      high = glm::max(high, part->ZoneCentre());
    }
  // Rows as far apart as the balls of a stroke, so that they join into one sheet; a fifth more
  // path than the ink paints, as some of it runs over balls already placed.
  const float spacing = game.BallradiusMultForDensity * kBallSize;
  if (spacing <= 0 || low.x > high.x) return;
  // Zones in a single column have no width; one spacing is the least, which keeps the division
  // below from dividing by zero.
  const float width = std::max(high.x - low.x, spacing);
  // The ink sets the number of rows, not the height of the box, so rows may run below the lowest
  // zone. With 100 balls, a spacing of 0.1 and a width of 5 it is 12 / 5 = 2.4, rounded up to 3
  // rows.
  const int rows = static_cast<int>(std::ceil(1.2f * game.availableBallsCount * spacing / width));
  glm::vec2 at = from;
  for (int row = 0; row < rows; ++row) {
    const float y = high.y - row * spacing;
    // Even rows run left to right and odd rows back again, so the link from one row to the next is
    // a short step down.
    const glm::vec2 start = OnScreen({row % 2 ? high.x : low.x, y, low.z});
    const glm::vec2 end = OnScreen({row % 2 ? low.x : high.x, y, low.z});
    PlanPath(at, start, kDragSpeed);
    PlanPath(start, end, kDragSpeed);
    at = end;
  }
}

// Queues the drag of one detail from the first active, unlocked slot that has an item onto a ball.
// False means there is no such slot or no ball, and ends the Details stage.
bool AutoPlayer::PlanNextDetail(tovarn::GameData& game) {
  ItemDragHandlerComponent* handler = nullptr;
  for (ItemDragHandlerComponent* candidate : platform::FindObjectsOfType<ItemDragHandlerComponent>()) {
    if (!candidate->Item() || !candidate->gameObject().activeInHierarchy()) continue;
    if (candidate->LockImage() && candidate->LockImage()->isActiveAndEnabled()) continue;
    handler = candidate;
    break;
  }
  if (!handler) return false;
  // A ball of the half that faces the enemy (the enemy comes from the right).
  std::vector<BallComponent*> balls;
  for (const auto& ball : game.playerPlane->ballsComponents)
    if (ball && ball->gameObject().activeInHierarchy()) balls.push_back(ball.Get());
  if (balls.empty()) return false;
  std::sort(balls.begin(), balls.end(), [](BallComponent* a, BallComponent* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  // With 5 balls half is 2, so the pick starts at the middle ball; with 1 ball half is 0 and that
  // ball remains to choose from.
  const size_t half = balls.size() / 2;
  BallComponent* target =
      balls[half + static_cast<size_t>(platform::Random::Range(0, static_cast<int>(balls.size() - half)))];
  const glm::vec2 from = Centre(handler->gameObject());
  const tovarn::EventManager* events = tovarn::EventManager::Instance();
  const glm::vec3 offset = events ? events->FingerOffset() : glm::vec3(0);
  // The offset is subtracted so that the finger's position plus the offset, not the finger itself,
  // falls on the ball.
  const glm::vec2 to = OnScreen(target->transform().position()) - glm::vec2(offset.x, offset.y);
  steps_.push_back({platform::PointerEventType::Press, from});
  PlanPath(from, to, kDragSpeed);
  // PlanPath already ends here; the repeated move keeps the finger over the target for one more
  // frame before it lets go.
  steps_.push_back({platform::PointerEventType::Move, to});
  steps_.push_back({platform::PointerEventType::Release, to});
  return true;
}

// Taps the cheapest active upgrade that is in coins mode; on equal prices the earlier one stays.
// The Upgrades stage calls this again after each tap, so prices and modes are read afresh, until
// false moves it on to the stroke.
bool AutoPlayer::PlanNextUpgrade() {
  auto* screen = platform::FindObjectOfType<tovarn::DrawingUIScreen>(true);
  if (!screen) return false;
  Upgrade* cheapest = nullptr;
  for (const auto& upgrade : screen->Upgrades) {
    if (!upgrade || !upgrade->gameObject().activeInHierarchy() || !upgrade->InCoinsMode()) continue;
    if (!cheapest || upgrade->Price() < cheapest->Price()) cheapest = upgrade.Get();
  }
  if (!cheapest || !cheapest->upgradeUI || !cheapest->upgradeUI->currencyPanel) return false;
  PlanTap(Centre(*cheapest->upgradeUI->currencyPanel));
  return true;
}

// The first call only puts the finger down; later calls move it relative to that landing point,
// which stays fixed in holdAt_. It bypasses the queue because the direction to the enemy is worked
// out anew each frame.
void AutoPlayer::Steer(tovarn::GameData& game) {
  const CharacterComponent* player = game.playerPlane ? game.playerPlane->characterComponent.Get() : nullptr;
  const CharacterComponent* enemy =
      game.enemiesPlanes.empty() || !game.enemiesPlanes[0] ? nullptr : game.enemiesPlanes[0]->characterComponent.Get();
  if (!holding_) {
    holdAt_ = {platform::Screen::width * 0.5f, platform::Screen::height * 0.45f};
    platform::Input::FeedPointerPress(holdAt_);
    holding_ = true;
    return;
  }
  glm::vec2 aim(0);
  if (player && enemy) {
    const glm::vec3 toward = enemy->transform().position() - player->transform().position();
    // Fighters at nearly the same spot give no direction, and normalizing a zero vector would
    // divide by zero. The aim then stays zero and only the offset steers.
    if (glm::length(glm::vec2(toward)) > 1e-4f) aim = glm::normalize(glm::vec2(toward));
  }
  aim += aimOffset_;
  // Only shortens: (1, 0) with an offset of (0, 0.5) has length 1.12 and becomes about (0.89,
  // 0.45), while an offset of (-0.5, 0) leaves half the reach.
  if (glm::length(aim) > 1) aim = glm::normalize(aim);
  platform::Input::FeedPointerMove(holdAt_ + aim * kStickReach * ScreenScale());
}

// Drops whatever was queued and parks the stage machine in Done, so nothing but the restart tap
// follows until a new level is noticed. The tap itself is fed by the next BeforeFrame calls, ahead
// of any pause still running.
void AutoPlayer::PressRestart() {
  steps_.clear();
  // Lifted off the stick and straight onto the button, as a quick finger does.
  if (holding_) platform::Input::FeedPointerRelease(holdAt_);
  holding_ = false;
  stage_ = Stage::Done;
  auto* overlay = platform::FindObjectOfType<tovarn::CommonCanvasComponent>(true);
  if (!overlay || !overlay->restartTrigger) return;
  PlanTap(Centre(overlay->restartTrigger->gameObject()));
}

// True means the Missions stage should go on, even if this call found nothing to tap; false ends
// it. Claims come one per call, then the close, and the call after that finds the screen hidden
// and no notification.
bool AutoPlayer::PlanNextMissionTap() {
  // A few taps at most: the claims, then the close.
  if (++waited_ > 8) return false;
  auto* drawing = platform::FindObjectOfType<tovarn::DrawingUIScreen>(true);
  auto* missions = platform::FindObjectOfType<tovarn::DailyMissionsUIScreen>(true);
  if (!drawing || !missions) return false;
  if (!Shown(missions->screen)) {
    // Opened only when a mission waits to be claimed.
    if (!Shown(drawing->DailyMissionsNotification()) || !Shown(drawing->DailyMissionsButton())) return false;
    PlanTap(Centre(drawing->DailyMissionsButton()->gameObject()));
    return true;
  }
  for (MissionUIObject* row : missions->screen->GetComponentsInChildren<MissionUIObject>())
    if (Shown(row->ClaimButton())) {
      PlanTap(Centre(row->ClaimButton()->gameObject()));
      return true;
    }
  if (Shown(missions->CloseButton())) PlanTap(Centre(missions->CloseButton()->gameObject()));
  return true;
}

// True while an active multiplier panel is there, even on calls that queue no tap. That keeps the
// Result stage from pressing the panel's buttons as part of the ordinary reward chain.
bool AutoPlayer::PlanMultiplier(tovarn::ResultUIScreen& screen) {
  auto* panel = screen.winPanel->GetComponentInChildren<IncreaseRewardCompositeUI>();
  if (!panel || !panel->gameObject().activeInHierarchy()) return false;
  // The video for the multiplier, then the collect; in between the panel works on its own.
  if (panel->stage() == IncreaseRewardCompositeUI::Stage::Offering && Shown(panel->claimBtn.Get())) {
    // The arrow stops wherever it is after a moment of the player's own.
    if (armDelay_ < 0) armDelay_ = platform::Random::Range(5, 60);
    // Compares before counting down: a drawn delay of 5 lets five calls pass and taps on the
    // sixth. Setting it back to -1 makes the next offer draw a new delay.
    if (armDelay_-- == 0) {
      armDelay_ = -1;
      PlanTap(Centre(panel->claimBtn->gameObject()));
    }
  } else if (panel->stage() == IncreaseRewardCompositeUI::Stage::Claimable && Shown(panel->claimFinalBtn.Get())) {
    PlanTap(Centre(panel->claimFinalBtn->gameObject()));
  }
  return true;
}

bool AutoPlayer::SettledAfterRewards() const {
  // Of the level now loaded, not of the one before it.
  const tovarn::GameData* game = FindGame();
  // settled_ keeps its value from the old level until BeforeFrame notices the new record, hence
  // the comparison of ids.
  return settled_ && game && game->GetInstanceID() == levelId_;
}

void AutoPlayer::BeforeFrame() {
  // A new level's record may reuse the old one's memory; its instance id is new.
  if (const tovarn::GameData* game = FindGame(); game && game->GetInstanceID() != levelId_ && steps_.empty()) {
    // Reached only with an empty queue, so a tap whose press was already fed also gets its release
    // before the reset clears the steps.
    levelId_ = game->GetInstanceID();
    NewLevel();
  }
  if (!steps_.empty()) {
    // Copied, because popping the queue destroys the element at its front.
    const Step step = steps_.front();
    steps_.pop_front();
    switch (step.type) {
      case platform::PointerEventType::Press:
        platform::Input::FeedPointerPress(step.position);
        break;
      case platform::PointerEventType::Move:
        platform::Input::FeedPointerMove(step.position);
        break;
      case platform::PointerEventType::Release:
        platform::Input::FeedPointerRelease(step.position);
        break;
    }
    return;
  }
  // Pauses start only after the queue has run out: a tap with Idle(10) takes 2 frames to feed and
  // 10 to wait, and the stage looks again on the thirteenth.
  if (idle_ > 0) {
    --idle_;
    return;
  }
  tovarn::GameData* game = FindGame();
  if (!game || !tovarn::Bootstrap::currentState) return;

  const EGamestate state = tovarn::Bootstrap::GetCurrentGamestate();
  switch (stage_) {
    case Stage::WaitDrawing:
      // The daily missions open by themselves once they unlock; a player closes them first.
      if (auto* daily = platform::FindObjectOfType<tovarn::DailyMissionsUIScreen>(true);
          state == EGamestate::Drawing && daily && daily->screen && daily->screen->activeInHierarchy() &&
          daily->closeButton && daily->closeButton->gameObject().activeInHierarchy()) {
        // The stage stays WaitDrawing, so after the pause the screen is checked again before
        // anything else is planned.
        PlanTap(Centre(daily->closeButton->gameObject()));
        Idle(10);
        break;
      }
      if (state == EGamestate::Drawing && game->playerPlane && game->PlaneToDrawing) {
        // A few frames for the level's parts and markers to settle.
        Idle(10);
        stage_ = Stage::Missions;
        // Missions and Launch share this counter, so it is zeroed on the way into each.
        waited_ = 0;
      }
      break;
    case Stage::Missions:
      if (!PlanNextMissionTap()) {
        stage_ = Stage::Upgrades;
        // Set once the missions have nothing left to do, also on levels where none was open;
        // SettledAfterRewards reports it.
        settled_ = true;
      }
      Idle(5);
      break;
    case Stage::Upgrades:
      if (!PlanNextUpgrade()) stage_ = Stage::Stroke;
      Idle(3);
      break;
    case Stage::Stroke:
      PlanStroke(*game);
      stage_ = Stage::WaitBalls;
      break;
    case Stage::WaitBalls:
      // Looked at only after the whole stroke has been fed, since queued steps hold the stage
      // machine back.
      if (game->allBallsSpawned) {
        Idle(10);
        stage_ = Stage::Details;
      }
      break;
    case Stage::Details:
      if (!PlanNextDetail(*game)) {
        stage_ = Stage::Launch;
        waited_ = 0;
      }
      Idle(5);
      break;
    // Taps the start button once it is active. After 26 looks without one it goes back to Details,
    // which zeroes the counter before returning here.
    case Stage::Launch: {
      auto* screen = platform::FindObjectOfType<tovarn::DrawingUIScreen>(true);
      platform::Button* start = screen ? screen->StartGameButton() : nullptr;
      if (start && start->gameObject().activeInHierarchy()) {
        PlanTap(Centre(start->gameObject()));
        stage_ = Stage::WaitFight;
        break;
      }
      // A detail that did not land goes back to its slot: try the menu again.
      if (++waited_ > 25) stage_ = Stage::Details;
      break;
    }
    case Stage::WaitFight:
      if (state == EGamestate::Game) stage_ = Stage::Fight;
      break;
    case Stage::Fight:
      if (state == EGamestate::Game) {
        if (steers) Steer(*game);
        break;
      }
      // The fight is over: the finger must come off the stick before the result screen is tapped.
      if (holding_) platform::Input::FeedPointerRelease(holdAt_);
      holding_ = false;
      stage_ = Stage::Result;
      break;
    case Stage::Result: {
      auto* screen = platform::FindObjectOfType<tovarn::ResultUIScreen>(true);
      if (!screen) break;
      // The multiplier panel goes first; chests and other buttons get their turn only when no such
      // panel is active. After a win the stage stays Result, and the next level's id resets it.
      if (Shown(screen->winPanel) && PlanMultiplier(*screen)) {
        break;
      } else if (Shown(screen->winPanel)) {
        // The reward chain: the chests while keys last, then each panel's first button as it
        // comes up (a video offer before its refusal); the chain's end reloads.
        if (!steps_.empty()) break;
        if (ChestObject* chest = ChestToOpen(*screen->winPanel)) {
          PlanTap(Centre(chest->gameObject()));
          Idle(10);
        } else if (platform::Button* button = screen->winPanel->GetComponentInChildren<platform::Button>()) {
          PlanTap(Centre(button->gameObject()));
        }
      } else if (Shown(screen->losePanel) && screen->RetryBtn) {
        PlanTap(Centre(screen->RetryBtn->gameObject()));
        // One tap on retry is enough; Done plans nothing more until NewLevel sets the stage back.
        stage_ = Stage::Done;
      }
      break;
    }
    case Stage::Done:
      break;
  }
}

}  // namespace vendaloo
