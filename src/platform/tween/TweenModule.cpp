/*
 * Owns the running tweens and advances the root ones once per update. Tweens taken over by a
 * sequence are passed over everywhere and dropped at the end of the update, since the sequence
 * moves them. Finished and killed tweens stay in the list until that same point, so the queries
 * filter them out.
 */
#include "platform/tween/TweenModule.h"

#include <algorithm>

#include "platform/CallbackGuard.h"
#include "platform/Time.h"

namespace platform {

TweenModule::~TweenModule() {
  for (auto& tween : tweens_) tween->Kill();  // handles outliving the engine see a dead tween
}

void TweenModule::Add(std::shared_ptr<TweenCore> tween) {
  tween->createdFrame = Time::frameCount;
  tweens_.push_back(std::move(tween));
}

void TweenModule::AfterUpdate() {
  // Callbacks may add tweens (the vector grows) or kill any of them; walk the ones that existed.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy of the pointer, because a callback that adds a tween may reallocate the vector while
    // this one advances.
    std::shared_ptr<TweenCore> tween = tweens_[i];
    if (tween->inSequence || tween->createdFrame == Time::frameCount) continue;
    bool reported = false;
    const bool ran = CallHandler("Tween", nullptr, reported, [&] {
      tween->Advance(tween->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    });
    if (!ran) tween->Kill();  // a tween whose callback threw ends there
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->done() || tween->inSequence; });
}

void TweenModule::BeforeSceneLoad() {
  for (auto& tween : tweens_)
    if (!tween->targetKey()) tween->Kill();
}

int TweenModule::KillTarget(const void* key, bool complete) {
  if (!key) return 0;
  int count = 0;
  // Completing a tween runs its callbacks, which may add tweens; the copy keeps the walk valid and
  // leaves the new ones alone.
  const auto snapshot = tweens_;
  for (const auto& tween : snapshot) {
    if (tween->done() || tween->inSequence) continue;
    // Only a root tween that itself has the key is completed. Matching tweens inside a sequence
    // are killed through KillTarget even when complete is set.
    if (complete && tween->targetKey() == key) {
      tween->CompleteNow();
      ++count;
      continue;
    }
    count += tween->KillTarget(key);
  }
  return count;
}

int TweenModule::KillAll(bool complete) {
  int count = 0;
  const auto snapshot = tweens_;
  for (const auto& tween : snapshot) {
    if (tween->done() || tween->inSequence) continue;
    if (complete)
      tween->CompleteNow();
    else
      tween->Kill();
    ++count;
  }
  return count;
}

bool TweenModule::IsTweening(const void* key) const {
  return key && std::any_of(tweens_.begin(), tweens_.end(), [key](const auto& tween) {
           return !tween->done() && !tween->inSequence && tween->targetKey() == key;
         });
}

int TweenModule::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->done() && !t->inSequence; }));
}

}  // namespace platform
