/*
 * Checks FindJoiningPairs, which takes a list of balls, each with a position, a limit and an
 * active flag, and returns index pairs. The small cases pin one rule each: the distance limit,
 * whose limit counts, and inactive balls. The last case runs a crowded random list against a plain
 * double loop. Pairs are compared as whole vectors, so their order matters as much as their
 * content.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "drawing/JoiningPairs.h"

using namespace vendaloo;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Tries each i < j and applies the limit of ball i, so pairs come out sorted by i, then j.
Pairs EveryPairByHand(const std::vector<JoiningCandidate>& balls) {
  Pairs pairs;
  for (int i = 0; i < static_cast<int>(balls.size()); ++i)
    for (int j = i + 1; j < static_cast<int>(balls.size()); ++j)
      if (balls[i].active && balls[j].active && glm::distance(balls[i].position, balls[j].position) <= balls[i].limit)
        pairs.emplace_back(i, j);
  return pairs;
}

// Ball size 1, default joining limit 0.4 * (0.15 + 1) = 0.46.
constexpr float kLimit = 0.4f * (0.15f + 1.0f);

}  // namespace

TEST(StructureJoiningPairs, JoinsWithinTheLimitOnly) {
  // Gaps are 0.45 and 0.47 around the 0.46 limit, so only the first pair joins.
  const std::vector<JoiningCandidate> balls = {
      {{0, 0, 0}, kLimit}, {{0.45f, 0, 0}, kLimit}, {{0.45f + 0.47f, 0, 0}, kLimit}};
  EXPECT_EQ(FindJoiningPairs(balls), (Pairs{{0, 1}}));
}

TEST(StructureJoiningPairs, LimitIsTakenFromTheEarlierBall) {
  // Ball 0 is twice as large, so it reaches ball 1; from ball 1 the same gap would be too far.
  const std::vector<JoiningCandidate> balls = {{{0, 0, 0}, 2 * kLimit}, {{0.8f, 0, 0}, kLimit}};
  EXPECT_EQ(FindJoiningPairs(balls), (Pairs{{0, 1}}));
  const std::vector<JoiningCandidate> swapped = {{{0.8f, 0, 0}, kLimit}, {{0, 0, 0}, 2 * kLimit}};
  EXPECT_TRUE(FindJoiningPairs(swapped).empty());
}

TEST(StructureJoiningPairs, InactiveBallsTakeNoPart) {
  // The outer balls are 0.4 apart. The inactive one still occupies index 1, hence the pair {0, 2}.
  const std::vector<JoiningCandidate> balls = {
      {{0, 0, 0}, kLimit}, {{0.2f, 0, 0}, kLimit, false}, {{0.4f, 0, 0}, kLimit}};
  EXPECT_EQ(FindJoiningPairs(balls), (Pairs{{0, 2}}));
}

TEST(StructureJoiningPairs, MatchesEveryPairInListOrder) {
  // Strokes crossing each other in a small area, in shuffled list order, with mixed sizes.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
  std::uniform_int_distribution<int> size(1, 3);
  std::vector<JoiningCandidate> balls;
  // Limits come out as 0.23, 0.46 or 0.69, and every eleventh ball, starting with the first, is
  // inactive.
  for (int i = 0; i < 400; ++i)
    balls.push_back({{coordinate(random), coordinate(random), i % 5 == 0 ? coordinate(random) * 0.1f : 0.0f},
                     kLimit * static_cast<float>(size(random)) * 0.5f,
                     i % 11 != 0});
  const Pairs expected = EveryPairByHand(balls);
  // Without enough expected pairs, two nearly empty lists could agree and prove little.
  ASSERT_GT(expected.size(), 100u);
  EXPECT_EQ(FindJoiningPairs(balls), expected);
}
