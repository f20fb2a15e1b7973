#pragma once
// Light: a directional light shining along its transform's forward axis. The renderer lights the
// scene with the first enabled one; without any, a soft default sun from the upper left is used.
#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

class Light : public Component {
 public:
  Color color = Color::FromBytes(255, 244, 230);
  float intensity = 1;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
