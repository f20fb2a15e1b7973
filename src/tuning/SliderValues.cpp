/*
 * Turns one slider position into scales for a group of objects, with 0.5 meaning unchanged. Init
 * restores the slider from the stored offset, notes the start scales, applies the scale and only
 * then adds the listener. After that each slider move recomputes CurValues, stores the first
 * object's offset, refreshes the text and rescales the objects.
 */
#include "tuning/SliderValues.h"

#include <cmath>

#include "tuning/InGameParameter.h"

namespace vendaloo {

float SliderValues::Slider2Val(float sliderVal, float startVal, float maxDev) {
  const float d = sliderVal - 0.5f;
  // Both branches meet at startVal when the slider is at 0.5. With startVal 2 and maxDev 1, 0.25
  // gives 0.25 * 2 * 2 = 1 and 0.75 gives 2 + 0.25 = 2.25.
  if (d < 0) return (0.5f - std::abs(d)) * 2 * startVal;
  return startVal + d * maxDev;
}

float SliderValues::SliderValue() const { return Slider ? Slider->value() : 0.5f; }

void SliderValues::Init(SliderPersistantData* data, platform::Ref<platform::Object> owner) {
  if (Slider) Slider->SetValueWithoutNotify(0.5f);
  Data = data ? data : &ownData_;
  if (Data->AddValue != 0 && Slider) Slider->SetValueWithoutNotify(Val2Slider(Data->AddValue, maxDeviation));
  for (const auto& object : scaledGOs) {
    if (!object) continue;
    const float start = object->transform().localScale().x;
    Data->startValues.push_back(start);
    CurValues.push_back(Data->AddValue != 0 ? start + Data->AddValue : start);
  }
  ChangeScale();
  if (Slider) Slider->onValueChanged.AddListener(std::move(owner), [this](float value) { OnSliderValChange(value); });
  UpdateText();
}

void SliderValues::AddGO(platform::GameObject& object) {
  scaledGOs.emplace_back(object);
  if (!Data) Data = &ownData_;
  Data->startValues.push_back(object.transform().localScale().x);
  ChangeScale();
}

void SliderValues::ChangeScale() {
  if (!Data) return;
  for (size_t i = 0; i < scaledGOs.size() && i < Data->startValues.size(); ++i) {
    if (!scaledGOs[i]) continue;
    scaledGOs[i]->transform().SetLocalScale(glm::vec3(Slider2Val(SliderValue(), Data->startValues[i], maxDeviation)));
  }
}

void SliderValues::OnSliderValChange(float value) {
  if (!Data) return;
  CurValues.resize(Data->startValues.size());
  for (size_t i = 0; i < Data->startValues.size(); ++i)
    CurValues[i] = Slider2Val(value, Data->startValues[i], maxDeviation);
  if (!Data->startValues.empty()) Data->AddValue = CurValues[0] - Data->startValues[0];
  UpdateText();
  ChangeScale();
}

void SliderValues::UpdateText() {
  if (!valueTxt) return;
  // Cuts to three decimals before centring: 0.7568 becomes 0.756 and is shown as about 0.256.
  const float shown = std::trunc(SliderValue() * 1000) / 1000 - 0.5f;
  valueTxt->text = FormatTunedValue(shown);
}

}  // namespace vendaloo
