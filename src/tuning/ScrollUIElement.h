#pragma once
// ScrollUIElement: one row of the tuning panel: a centred scrollbar, its text and a reset button.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace vendaloo {

class ScrollUIElement : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Scrollbar> Scrollbar;
  platform::Ref<platform::Text> displayTxt;
  platform::Ref<platform::Button> ResetBtn;

  // The callback runs while `owner` lives.
  void SubscribeOnChange(platform::Ref<platform::Object> owner, std::function<void(float)> callback);
  // Takes every listener off the scrollbar and centres it.
  void UnSubscribeOnChange();
  void SetTxt(const std::string& text);
  void SetValue(float value);

  static constexpr float kCentre = 0.5f;
};

}  // namespace vendaloo
