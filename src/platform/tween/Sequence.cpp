/*
 * Builds tween sequences through a chainable handle over a shared SequenceCore. Create registers
 * the core with the current TweenModule, and each builder method forwards to it and returns the
 * same handle.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenModule.h"

namespace platform {

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  TweenModule::Current().Add(core);
  return Sequence(std::move(core));
}

SequenceCore* Sequence::sequence() const {
  // Null for an empty handle or a finished sequence, which turns every builder call into a no-op.
  // The cast relies on the core having been made as a SequenceCore, as Create does.
  return core_ && !core_->done() ? static_cast<SequenceCore*>(core_.get()) : nullptr;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  // When the sequence is gone, the tween passed in is left untouched.
  if (auto* s = sequence()) s->Append(tween.core());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (auto* s = sequence()) s->Join(tween.core());
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (auto* s = sequence()) s->Insert(at, tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = sequence()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = sequence()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (auto* s = sequence()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace platform
