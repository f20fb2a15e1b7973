/*
 * Opens and closes a yes/no dialog by scaling it. Both directions share one tween handle, so a new
 * animation replaces the running one. The buttons are bound when the opening tween completes and
 * unbound as soon as Close starts, so a tap during either animation calls nothing.
 */
#include "model/ConfirmPanel.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace vendaloo {

void ConfirmPanel::Awake() {
  if (instance && instance.Get() != this) {
    platform::Destroy(&gameObject());
    return;
  }
  instance = platform::Ref<ConfirmPanel>(this);
  if (turnMeOnOff) turnMeOnOff->SetActive(false);
}

void ConfirmPanel::Show(Callback onAgree, Callback onDecline) {
  if (!turnMeOnOff) return;
  // A Close still shrinking would otherwise hide the dialog just shown, and a second Show would
  // bind every button twice.
  _tween.Kill();
  ClearBtnListeners();
  platform::Transform& dialog = turnMeOnOff->transform();
  dialog.SetLocalScale(glm::vec3(0));
  turnMeOnOff->SetActive(true);
  // The closures outlive this call, so they hold a Ref and test it; the button handlers test it
  // again after the callback, which may have destroyed the panel.
  const platform::Ref<ConfirmPanel> self(this);
  _tween = platform::Tween::Scale(dialog, 1.0f, showTime).OnComplete([self, onAgree, onDecline] {
    if (!self) return;
    self->ClearBtnListeners();
    if (self->agreeBtn)
      self->agreeBtn->onClick.AddListener(*self, [self, onAgree] {
        if (onAgree) onAgree();
        if (self) self->Close();
      });
    if (self->declineBtn)
      self->declineBtn->onClick.AddListener(*self, [self, onDecline] {
        if (onDecline) onDecline();
        if (self) self->Close();
      });
  });
}

void ConfirmPanel::Close() {
  ClearBtnListeners();
  if (!turnMeOnOff) return;
  _tween.Kill();
  // Hiding needs the dialog alone, so the closure holds that and not the panel.
  const platform::Ref<platform::GameObject> dialog = turnMeOnOff;
  _tween = platform::Tween::Scale(dialog->transform(), 0.0f, hideTime).OnComplete([dialog] {
    if (dialog) dialog->SetActive(false);
  });
}

void ConfirmPanel::ClearBtnListeners() {
  if (agreeBtn) agreeBtn->onClick.RemoveAllListeners();
  if (declineBtn) declineBtn->onClick.RemoveAllListeners();
}

}  // namespace vendaloo
