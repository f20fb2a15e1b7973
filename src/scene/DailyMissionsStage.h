#pragma once
// The daily missions in the scene: the missions screen's layout, the row templates, the drawing
// screen's missions button with its marker, and the missions system's content.
#include "scene/SceneParts.h"

namespace vendaloo {

class DailyMissionsSystem;

// Lays out the missions screen and the drawing screen's button, and fills the system from
// assets/daily/Missions.json.
void ConfigureDailyMissions(DailyMissionsSystem& system, const ScreensParts& screens);

}  // namespace vendaloo
