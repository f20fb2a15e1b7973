#pragma once
// The tuning panel's rows, read from tuning/parameters.json: one list per tab, int lists and
// float lists, each row naming the member it tunes, its range around the default and its limits.
#include <vector>

#include "framework/utilities/Database.h"
#include "tuning/InGameParameter.h"

namespace vendaloo {

inline constexpr const char* kTuningFile = "tuning/parameters.json";

struct TuningLists {
  std::vector<tovarn::MasterList<InGameParameterInt>> ints;
  std::vector<tovarn::MasterList<InGameParameterFloat>> floats;
};

class ContentNode;
// Reads and checks the file's contents; a problem throws ContentError at its entry.
TuningLists ReadTuningLists(const ContentNode& root);
// The lists of the file; empty (and an error logged) when it cannot be read.
TuningLists LoadTuningLists();
void RegisterTuningContent();

}  // namespace vendaloo
