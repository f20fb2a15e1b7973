#pragma once
// The framework's installers, the event hub, the camera and Bootstrap, with their start priorities.
namespace vendaloo {

void BuildInstallers();

}  // namespace vendaloo
