/*
 * Creates widgets and gives them their graphics, with the settings the scene's screens share.
 * Stretched and Placed make the object under its parent; AddImage and AddText then add a component
 * to it and return that component, so the caller can change it further.
 */
#include "scene/UiBuilding.h"

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace vendaloo::ui {

platform::GameObject& Stretched(const std::string& name, platform::Transform& parent) {
  platform::GameObject& object = platform::CreateGameObject(name, &parent);
  platform::RectTransform::Of(object).StretchToParent();
  return object;
}

platform::GameObject& Placed(const std::string& name, platform::Transform& parent, glm::vec2 anchor,
                             glm::vec2 anchoredPosition, glm::vec2 size) {
  platform::GameObject& object = platform::CreateGameObject(name, &parent);
  platform::RectTransform::Of(object).Place(anchor, anchoredPosition, size);
  return object;
}

platform::Image& AddImage(platform::GameObject& object, platform::Color color, const platform::Sprite* sprite) {
  auto& image = object.AddComponent<platform::Image>();
  image.color = color;
  image.sprite = sprite;
  // A sprite with a border is sliced, so its corners keep their shape when the widget is
  // stretched. Without a sprite or border the type stays at its default.
  if (sprite && sprite->border != glm::vec4(0)) image.type = platform::ImageType::Sliced;
  return image;
}

platform::Text& AddText(platform::GameObject& object, const std::string& text, int fontSize, platform::Color color,
                        platform::TextAnchor alignment) {
  auto& label = object.AddComponent<platform::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  label.fontStyle = platform::FontStyle::Bold;
  // Labels let the pointer through, so a press on a button's text reaches the button.
  label.raycastTarget = false;
  return label;
}

}  // namespace vendaloo::ui
