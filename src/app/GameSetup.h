#pragma once
// What every runner does before the first frame and after the last one.
#include "app/CommandLine.h"
#include "platform/Engine.h"

namespace vendaloo {

void StartGame(platform::Engine& engine, const CommandLine& options);
void ReportOnExit();

}  // namespace vendaloo
