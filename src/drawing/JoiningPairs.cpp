#include "drawing/JoiningPairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vendaloo {

namespace {

// Cell coordinates packed into one key with x in the lowest bits, so the three cells of a row
// (x - 1, x, x + 1 at the same y and z) are one contiguous range of keys.
constexpr int kAxisBits = 21;
constexpr std::int64_t kAxisOffset = std::int64_t{1} << (kAxisBits - 1);
constexpr std::int64_t kAxisMax = (std::int64_t{1} << kAxisBits) - 1;

std::int64_t AxisCell(float coordinate, float cellSize) {
  // Balls a million cells out share the border cells, where the distance test still decides;
  // clamping before the conversion also keeps huge or NaN coordinates defined.
  const double cell = std::floor(static_cast<double>(coordinate) / cellSize) + static_cast<double>(kAxisOffset);
  if (!(cell > 1)) return 1;
  if (cell > static_cast<double>(kAxisMax - 1)) return kAxisMax - 1;
  return static_cast<std::int64_t>(cell);
}

std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
  return static_cast<std::uint64_t>(z) << (2 * kAxisBits) | static_cast<std::uint64_t>(y) << kAxisBits |
         static_cast<std::uint64_t>(x);
}

struct Entry {
  std::uint64_t key;
  int index;
  bool operator<(const Entry& other) const { return key != other.key ? key < other.key : index < other.index; }
};

float LargestLimit(const std::vector<JoiningCandidate>& balls) {
  float largest = 0;
  for (const JoiningCandidate& ball : balls)
    if (ball.active) largest = std::max(largest, ball.limit);
  return largest;
}

}  // namespace

std::vector<std::pair<int, int>> FindJoiningPairs(const std::vector<JoiningCandidate>& balls) {
  // Cells a little wider than the largest limit, so that rounding in the cell index never puts
  // a pair at exactly the limit two cells apart. With no positive limit only balls at the very
  // same point join, and they share any cell.
  const float largest = LargestLimit(balls);
  const float cellSize = largest > 0 ? largest * 1.001f : 1.0f;

  std::vector<Entry> grid;
  grid.reserve(balls.size());
  for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
    if (!balls[i].active) continue;
    const glm::vec3& p = balls[i].position;
    grid.push_back({Key(AxisCell(p.x, cellSize), AxisCell(p.y, cellSize), AxisCell(p.z, cellSize)), i});
  }
  std::sort(grid.begin(), grid.end());

  // Walking the balls in key order, the first key of each of the nine neighbouring rows only
  // grows, so one cursor per row sweeps the grid once instead of searching it per ball.
  constexpr int kRows = 9;
  std::int64_t rowOffset[kRows];
  size_t cursor[kRows] = {};
  for (int dz = -1, row = 0; dz <= 1; ++dz)
    for (int dy = -1; dy <= 1; ++dy, ++row)
      rowOffset[row] = (std::int64_t{dz} << (2 * kAxisBits)) + (std::int64_t{dy} << kAxisBits);

  std::vector<std::pair<int, int>> pairs;
  for (const Entry& home : grid) {
    const JoiningCandidate& ball = balls[home.index];
    for (int row = 0; row < kRows; ++row) {
      const auto first = static_cast<std::uint64_t>(static_cast<std::int64_t>(home.key) + rowOffset[row] - 1);
      const std::uint64_t last = first + 2;
      size_t& at = cursor[row];
      while (at < grid.size() && grid[at].key < first) ++at;
      for (size_t other = at; other < grid.size() && grid[other].key <= last; ++other) {
        const int j = grid[other].index;
        if (j > home.index && glm::distance(ball.position, balls[j].position) <= ball.limit)
          pairs.emplace_back(home.index, j);
      }
    }
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace vendaloo
