/*
 * Edits a line of text from the frame's typed characters and keys while the field is focused.
 * OnUpdateSelected filters the input through Accepted and passes the result to SetText, which
 * stores it, refreshes the display and tells the listeners. Clicks and selection start an edit;
 * Return, deselection and disabling end it through DeactivateInputField. Refresh copies text_ and
 * the focus state to the text, placeholder and caret, and runs on each change and each Update so
 * the caret can blink.
 */
#include "platform/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace platform {

namespace {
size_t CharacterCount(const std::string& text) { return DecodeUtf8(text).size(); }

// Drops the last character, whatever its length in UTF-8.
void EraseLastCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes have the form 10xxxxxx, so popping goes on until the lead byte is gone: a
    // two-byte character takes two rounds, an ASCII one a single round.
    if ((last & 0xC0) != 0x80) return;
  }
}
}  // namespace

// Filters characters as if they were appended to text_. A refused character is skipped, while
// reaching the limit ends the loop: with a limit of 5 and "abc" stored, typing "defg" yields "de".
std::string InputField::Accepted(const std::string& typed) const {
  std::string accepted;
  size_t count = CharacterCount(text_);
  for (char32_t c : DecodeUtf8(typed)) {
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    const bool ascii = c < 0x80;
    // The ASCII test comes first because isdigit and isalnum are only defined for values that fit
    // an unsigned char.
    const bool digit = ascii && std::isdigit(static_cast<int>(c));
    bool ok = true;
    switch (contentType) {
      case ContentType::Standard:
        break;
      case ContentType::IntegerNumber:
        // A minus counts only as the very first character, so both the stored text and this batch
        // must be empty.
        ok = digit || (c == U'-' && text_.empty() && accepted.empty());
        break;
      case ContentType::DecimalNumber:
        ok = digit || (c == U'-' && text_.empty() && accepted.empty()) ||
             (c == U'.' && text_.find('.') == std::string::npos && accepted.find('.') == std::string::npos);
        break;
      case ContentType::Alphanumeric:
        ok = ascii && std::isalnum(static_cast<int>(c));
        break;
    }
    if (!ok) continue;
    AppendUtf8(accepted, c);
    ++count;
  }
  return accepted;
}

void InputField::SetText(const std::string& text) {
  if (text == text_) return;
  SetTextWithoutNotify(text);
  onValueChanged.Invoke(text_);
}

// Applies the character limit but not contentType, which filters typed input only. The limit cuts
// whole characters, so a multi-byte one is not split.
void InputField::SetTextWithoutNotify(const std::string& text) {
  std::u32string characters = DecodeUtf8(text);
  if (characterLimit > 0 && characters.size() > static_cast<size_t>(characterLimit)) {
    characters.resize(static_cast<size_t>(characterLimit));
    text_.clear();
    for (char32_t c : characters) AppendUtf8(text_, c);
  } else {
    text_ = text;
  }
  Refresh();
}

void InputField::ActivateInputField() {
  // A press may arrive as both a click and a selection; the second call does nothing and leaves
  // the blink phase alone.
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  focusTime_ = Time::unscaledTime;
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before onEndEdit, so a listener that deactivates the field again does not end the edit
  // twice.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect(PointerEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(PointerEventData&) {
  if (!focused_ || readOnly || !IsInteractable()) return;
  // Works on a copy, so several keys in one frame cause at most one onValueChanged.
  std::string edited = text_ + Accepted(Input::inputString());
  for (KeyCode key : Input::Module().keys) {
    if (key == KeyCode::Backspace) EraseLastCharacter(edited);
    if (key == KeyCode::Return) {
      // Stored before the edit ends, so onEndEdit receives the final text; keys after Return are
      // dropped.
      SetText(edited);
      DeactivateInputField();
      return;
    }
  }
  SetText(edited);
}

void InputField::Update() {
  Selectable::Update();
  Refresh();
}

void InputField::Refresh() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
  PlaceCaret();
}

void InputField::PlaceCaret() {
  if (!textComponent) return;
  // Visible for the first half of each second, counted from the moment of focus, so the caret
  // shows at once.
  const bool blinkOn = std::fmod(Time::unscaledTime - focusTime_, 1.0) < 0.5;
  if (!caret_) {
    // The caret object is created on the first focus, not before.
    if (!focused_) return;
    GameObject& object = CreateGameObject("Caret", &textComponent->transform());
    Image& image = object.AddComponent<Image>();
    // Keeps the caret from taking presses meant for the field.
    image.raycastTarget = false;
    caret_ = image;
  }
  caret_->color = caretColor;
  caret_->SetEnabled(focused_ && blinkOn);
  if (!focused_) return;
  // Just after the last character, on the last line.
  const TextLayoutResult layout = textComponent->Layout();
  Font* font = textComponent->activeFont();
  const float size = static_cast<float>(textComponent->displayedFontSize());
  const UiRect area = RectTransform::Of(textComponent->gameObject()).rect();
  glm::vec2 pen(area.xMin(), area.yMax() - (font ? font->Ascent(size) : size));
  if (!layout.glyphs.empty() && font) {
    const PlacedGlyph& last = layout.glyphs.back();
    pen = last.pen + glm::vec2(font->Advance(last.codepoint, size), 0);
  } else if (font) {
    // With no glyphs to follow, the pen comes from the alignment, read as a grid of three columns
    // and three rows: index 4 is column 1, row 1, the centre.
    const int column = static_cast<int>(textComponent->alignment) % 3;
    if (column == 1) pen.x = area.center().x;
    if (column == 2) pen.x = area.xMax();
    const int row = static_cast<int>(textComponent->alignment) / 3;
    const float lineHeight = font->LineHeight(size);
    if (row == 1) pen.y = area.center().y + lineHeight / 2 - font->Ascent(size);
    if (row == 2) pen.y = area.yMin() + lineHeight - font->Ascent(size);
  }
  const float descent = font ? font->Descent(size) : -size * 0.2f;
  // Descent is negative below the baseline, so subtracting it adds height: without a font, size 20
  // gives 20 + 4 = 24.
  const float height = (font ? font->Ascent(size) : size) - descent;
  RectTransform& rect = RectTransform::Of(caret_->gameObject());
  rect.Place({0.5f, 0.5f}, {0, 0}, {std::max(2.0f, size * 0.08f), height});
  rect.SetPivot({0, 0});
  // Anchored at the text's centre: the pen is relative to the text's pivot, so shift by it.
  const glm::vec2 centreOffset = area.center();
  rect.SetAnchoredPosition(pen + glm::vec2(2, descent) - centreOffset);
}

}  // namespace platform
