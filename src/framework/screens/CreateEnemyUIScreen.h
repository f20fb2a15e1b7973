#pragma once
// CreateEnemyUIScreen: the screen of the enemy editing tool.
#include "framework/screens/UIScreen.h"

namespace tovarn {

class CreateEnemyUIScreen : public UIScreen {};

}  // namespace tovarn
