#pragma once
// MultiplyerArrow: the arrow that swings like a pendulum over the multiplier dial. Its deviation
// from the centre picks a sector; both sides share the sectors, the innermost has the smallest
// bound. The arrow keeps its signed angle as a value rather than reading it back from its
// rotation, so an arrow resting on a border reads that border's sector.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Transform.h"

namespace platform {
class Text;
class Prefab;
}  // namespace platform

namespace vendaloo {

class MultiplyerArrow : public platform::Component {
 public:
  // Scene data.
  std::vector<float> angles;        // upper bounds of the sectors, degrees from the centre, ascending
  std::vector<float> multiplyeers;  // one per sector
  platform::Ref<platform::Transform> arrowTransformForRot;
  platform::Ref<platform::Transform> arrowIndexer;  // the tip, where the multiplier pops up
  platform::Ref<platform::GameObject> textOfMultGO;
  platform::Ref<platform::Text> textOfMult;
  float easingPowerToCenter = 1;
  float arrowPeriod = 1;  // one full swing, border to border and back
  platform::Ref<platform::Transform> multDispTextsParent;
  const platform::Prefab* multDispPrefab = nullptr;
  std::vector<platform::Ref<platform::GameObject>> spawnedTexts;  // the dial's picture carries the labels

  float maxAngleAbs = 0;

  void Awake() override;

  void Launch();
  void StopMoving();
  float GetCurMult() const;
  void ShowMult(float punchScale, float timeToPunch, float timeToNormal);
  void RotateLeft();
  void RotateRight();

  float SignedAngle() const { return signedAngle_; }
  // Puts the arrow at `degrees` (positive: the side it rests on at start).
  void SetAngle(float degrees);

  // The multiplier of the first sector whose bound reaches `deviation`; past every bound, the
  // first multiplier. Needs at least one multiplier.
  static float MultiplierAt(const std::vector<float>& angles, const std::vector<float>& multiplyeers, float deviation);
  // "x2", "x1.5": a float in its shortest form.
  static std::string MultiplierText(float multiplier);

 private:
  platform::Routine Ease(float from, float to, float duration, float power, void (MultiplyerArrow::*then)());
  void SwingToNegative();
  void SwingToPositive();

  float signedAngle_ = 0;
};

}  // namespace vendaloo
