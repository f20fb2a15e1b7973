#pragma once
// SliderValues: a slider that scales a group of objects uniformly. Below the centre the scale
// falls linearly to 0; above it grows by up to maxDeviation. SliderPersistantData keeps the
// offset and the start scales, and its user keeps it across scene loads.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tuning/EScaleObjCrunch.h"

namespace vendaloo {

struct SliderPersistantData {
  float AddValue = 0;              // the scale offset of the first object
  std::vector<float> startValues;  // the objects' starting x scales
};

class SliderValues {
 public:
  EScaleObjCrunch Key = EScaleObjCrunch::BulletsPlayer;
  platform::Ref<platform::Slider> Slider;
  platform::Ref<platform::Text> valueTxt;
  std::vector<platform::Ref<platform::GameObject>> scaledGOs;
  std::vector<float> CurValues;
  SliderPersistantData* Data = nullptr;  // the user's; the slider's own when none is given
  float maxDeviation = 1;

  // `owner` lives as long as the slider's listener may run.
  void Init(SliderPersistantData* data, platform::Ref<platform::Object> owner);
  void AddGO(platform::GameObject& object);
  void ChangeScale();
  void OnSliderValChange(float value);
  void UpdateText();

  static float Val2Slider(float curAdd, float maxDev) { return curAdd / maxDev + 0.5f; }
  static float Slider2Val(float sliderVal, float startVal, float maxDev);

 private:
  float SliderValue() const;
  SliderPersistantData ownData_;
};

}  // namespace vendaloo
