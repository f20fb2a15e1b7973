#pragma once
// The framework's installers, the event hub, the camera and Bootstrap, with their start priorities.
#include "scene/SceneParts.h"

namespace vendaloo {

InstallersParts BuildInstallers();

}  // namespace vendaloo
