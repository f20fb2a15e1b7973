#pragma once
// Selectable: the base of widgets the player operates (Button, Slider, Scrollbar, InputField).
// It is interactable when its own flag and every CanvasGroup above allow it, and tints its
// target graphic for the normal, highlighted, pressed, selected and disabled states.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{1, 1, 1, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // the graphic on the same object when not set

  bool IsInteractable() const;
  SelectionState currentState() const;
  // Makes this the EventSystem's selected object.
  void Select();
  bool isPointerDown() const { return pointerDown_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;

 protected:
  void RefreshTint(bool instant);

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
  SelectionState shownState_ = SelectionState::Normal;
  bool shown_ = false;
};

}  // namespace platform
