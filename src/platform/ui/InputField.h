#pragma once
// InputField: a line of text the player types into. Selecting it (a press, or the
// EventSystem's selection) gives it the keyboard; typed characters and backspace edit the text,
// return ends the edit. Its Text child shows the text (or the placeholder when it is empty) and
// a blinking caret shows where typing goes.
#include <string>

#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;
class Image;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: no limit; counted in characters, not bytes
  bool readOnly = false;
  Color caretColor{0.15f, 0.15f, 0.2f, 1};
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);  // tells the listeners when the text changes
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void Update() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;
  void OnUpdateSelected(PointerEventData& eventData) override;

 private:
  std::string Accepted(const std::string& typed) const;
  void Refresh();
  void PlaceCaret();

  std::string text_;
  bool focused_ = false;
  double focusTime_ = 0;
  Ref<Image> caret_;
};

}  // namespace platform
