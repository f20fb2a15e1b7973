/*
 * Loads the fight's tuning once, checks its file at start-up and turns the raw key lists into
 * animation curves. The check is strict, while the loader logs a failure and carries on with the
 * defaults in the struct.
 */
#include "scene/FightSettings.h"

#include <string>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

// A key without exactly two numbers is skipped, so [0, 0], [0.5, 1], [1] gives a curve of two
// keys. Without the file there are no curves, and the result is empty.
std::vector<platform::AnimationCurve> FightSettings::Curves() const {
  std::vector<platform::AnimationCurve> curves;
  for (const auto& keys : enemieChangeSpeedCurve) {
    platform::AnimationCurve curve;
    curve.wrapMode = platform::WrapMode::Loop;
    for (const auto& key : keys)
      if (key.size() == 2) curve.AddKey({key[0], key[1]});
    curves.push_back(std::move(curve));
  }
  return curves;
}

const FightSettings& FightSettingsAsset() {
  static const FightSettings settings = [] {
    FightSettings read;
    const auto text = platform::Resources::ReadText(kFightSettingsFile);
    if (!text || !platform::json::OverrideFromText(*text, read))
      platform::Log::Error(std::string("Cannot read ") + kFightSettingsFile + "; the fight runs on built-in values");
    return read;
  }();
  return settings;
}

void RegisterFightContent() {
  RegisterContentFile(kFightSettingsFile, [](const ContentNode& root) {
    FightSettings settings;
    CheckRecordTypes(root, settings);
    const ContentNode curves = root.At("enemieChangeSpeedCurve");
    if (curves.Items().empty()) curves.Fail("the enemies need at least one curve");
    for (const ContentNode& curve : curves.Items()) {
      if (curve.Items().size() < 2) curve.Fail("a curve needs at least two keys");
      // Starts far below real key times, so the first key passes. Equal times are refused too: 0,
      // 0.5, 0.5 fails at the third key.
      float last = -1e9f;
      for (const ContentNode& key : curve.Items()) {
        if (key.Items().size() != 2) key.Fail("a key is [time, input]");
        const float time = key.Items()[0].Number();
        if (time <= last) key.Fail("key times must rise");
        last = time;
        // Called for its type check alone; the value is not needed.
        key.Items()[1].Number();
      }
    }
    if (root.At("timeOnCurve").Number() <= 0) root.At("timeOnCurve").Fail("must be above 0");
  });
}

}  // namespace vendaloo
