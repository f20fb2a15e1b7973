/*
 * Checks the dial's tuning file and hands its values out. The check runs at two moments: when the
 * registered content files are checked, and again inside MultiplierDialAsset just before the
 * values are taken over, so a dial is never filled from a file that wasn't checked first.
 */
#include "scene/MultiplierDialContent.h"

#include "scene/ContentFields.h"

namespace vendaloo {

void CheckMultiplierDial(const ContentNode& root) {
  // A dial with its defaults, used only to tell the check which fields there are and of which
  // type.
  MultiplierDial dial;
  CheckRecordTypes(root, dial);
  WarnUnknownKeys(root, {"angles", "multiplyeers", "arrowPeriod", "easingPowerToCenter", "rewardMultTextPunchScale",
                         "timeToPunch", "timeToNormal", "delay", "btnBounceTime", "btnBouncePause"});
  const ContentNode multipliers = root.At("multiplyeers");
  if (multipliers.Items().empty()) multipliers.Fail("the dial needs at least one multiplier");
  for (const ContentNode& multiplier : multipliers.Items())
    if (multiplier.Number() <= 0) multiplier.Fail("a multiplier must be above 0");
  const ContentNode angles = root.At("angles");
  // Extra bounds are let through, but too few are not, since the panel reads angles with the index
  // of each multiplier.
  if (angles.Items().size() < multipliers.Items().size())
    angles.Fail("needs a bound for each of the " + std::to_string(multipliers.Items().size()) + " multipliers, has " +
                std::to_string(angles.Items().size()));
  // Starting from 0 makes the first bound obey the same rule as the others: 10, 28, 48, 70 passes,
  // while 10, 10 fails at the second entry because equal bounds would leave an empty sector.
  float last = 0;
  for (const ContentNode& angle : angles.Items()) {
    if (angle.Number() <= last || angle.Number() > 180) angle.Fail("bounds must rise, above 0 and up to 180 degrees");
    last = angle.Number();
  }
  // Keys that are missing are passed over here, as these fields have defaults.
  for (const char* key : {"arrowPeriod", "easingPowerToCenter", "rewardMultTextPunchScale", "btnBounceTime"})
    if (auto field = root.Find(key); field && field->Number() <= 0) field->Fail("must be above 0");
  for (const char* key : {"timeToPunch", "timeToNormal", "delay", "btnBouncePause"})
    if (auto field = root.Find(key); field && field->Number() < 0) field->Fail("must be 0 or above");
}

const MultiplierDial& MultiplierDialAsset() {
  // Runs on the first call only; later calls return the same dial, so a file changed during the
  // run has no effect.
  static const MultiplierDial dial = [] {
    MultiplierDial read;
    ReadContentFile(kMultiplierDialFile, [&](const ContentNode& root) {
      CheckMultiplierDial(root);
      platform::json::Override(root.json(), read);
    });
    return read;
  }();
  return dial;
}

void RegisterMultiplierDialContent() { RegisterContentFile(kMultiplierDialFile, CheckMultiplierDial); }

}  // namespace vendaloo
