#pragma once
// CharactersCollisionsSystem: decides the match. The first counted touch on the player's or the
// first enemy's character (or a blow-up, reported through OnEndGameAction) ends it: slow motion,
// the loser's ragdoll and crunch, and the change to the result.
#include <glm/glm.hpp>

#include "framework/states/GameSystem.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class MultiTargetCamera;
class Rigidbody;
}  // namespace platform

namespace vendaloo {

class CharacterComponent;
class PlaneComponent;

class CharactersCollisionsSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  static constexpr const char* kLoserLayerName = "OnlyGround";

  float speedMaxOnDestroyAbs = 1;
  float maxBallPenetration = 0.4f;
  platform::Ref<platform::MultiTargetCamera> _mainCamMultiTarget;

  void OnInit() override;
  void OnCharacterCollided(int index);
  void EndGame(bool status);
  // The crunch's rounds: two physics steps each.
  int CrunchRounds() const;

 private:
  void GoToResult();
  void LoserAnim(CharacterComponent& character);
  static void LoserVFX(CharacterComponent& character);
  void DoPhysicsStuff(platform::Rigidbody* body, int layer, const glm::vec3& direction) const;
  // Away from the character's body; no drift for an element at the character.
  glm::vec3 Outward(const CharacterComponent& character, platform::Rigidbody* body) const;
  void PushParts(PlaneComponent& loser, int layer, bool balls);
  platform::Routine SlowTime(float duration, float factor);
  platform::Routine RepeatCrunch(platform::Ref<PlaneComponent> loser);
  platform::Routine PreventFlyingAway(platform::Ref<PlaneComponent> loser, int layer);
};

}  // namespace vendaloo
