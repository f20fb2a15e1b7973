#pragma once
// ConfirmPanel: a generic yes/no dialog, one per scene (ConfirmPanel::Instance()). Show pops the
// dialog up and binds its buttons once it is up; either button calls its callback, then Close.
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
}

namespace vendaloo {

class ConfirmPanel : public platform::Component {
 public:
  using Callback = std::function<void()>;

  // Scene data.
  platform::Ref<platform::Button> agreeBtn;
  platform::Ref<platform::Button> declineBtn;
  float showTime = 0.25f;
  float hideTime = 0.2f;
  platform::Ref<platform::GameObject> turnMeOnOff;  // the dialog

  static ConfirmPanel* Instance() { return instance.Get(); }

  // The first instance registers itself; a later one destroys its own object.
  void Awake() override;

  void Show(Callback onAgree, Callback onDecline);
  void Close();
  void ClearBtnListeners();

 private:
  static inline platform::Ref<ConfirmPanel> instance;
  platform::TweenHandle _tween;
};

}  // namespace vendaloo
