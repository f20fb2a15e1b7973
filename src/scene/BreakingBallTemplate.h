#pragma once
// The fragment set a burst ball breaks into: eight chunks of 0.3 ball sizes on the
// "OnlyGround" layer, so they tumble onto the ground and touch nothing else.
namespace platform {
class Prefab;
}

namespace vendaloo {

inline constexpr const char* kBreakingBallTemplateName = "BreakingBall";

const platform::Prefab& RegisterBreakingBallTemplate();

}  // namespace vendaloo
