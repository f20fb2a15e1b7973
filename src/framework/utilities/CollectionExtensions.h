#pragma once
// Random picks from lists.
#include <stdexcept>
#include <vector>

#include "platform/Random.h"

namespace tovarn {

struct CollectionExtensions {
  // The element at a uniformly random index; an empty list is an error.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    return GetRandom(list, 0, 0);
  }
  // The element at a random index in [min, max); max 0 means the list's count.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list, int min, int max) {
    if (list.empty()) throw std::out_of_range("GetRandom on an empty list");
    if (max == 0) max = static_cast<int>(list.size());
    return list.at(static_cast<size_t>(platform::Random::Range(min, max)));
  }
};

}  // namespace tovarn
