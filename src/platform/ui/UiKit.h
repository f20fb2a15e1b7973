#pragma once
// UiKit: ready-made widgets in the game's look (rounded, softly shadowed, bold readable text)
// for screens built in code. Each returns its main component; its parts are named children
// ("Shadow", "Body", "Gloss", "Label", "Fill", "Handle", ...) that callers may restyle.
#include <glm/glm.hpp>
#include <string>

#include "platform/Color.h"

namespace platform {

class Button;
class GameObject;
class Image;
class InputField;
class Joystick;
class Slider;
class Text;
class Transform;

// Where a widget goes: a fixed-size rectangle at a fractional point of its parent.
struct UiPlace {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 position{0, 0};  // from the anchor, reference pixels
  glm::vec2 size{300, 100};
};

struct UiPalette {
  static constexpr Color kPrimary = Color::FromBytes(255, 176, 32);    // warm yellow: the main action
  static constexpr Color kSecondary = Color::FromBytes(64, 156, 255);  // blue: other buttons
  static constexpr Color kDanger = Color::FromBytes(239, 83, 80);
  static constexpr Color kSuccess = Color::FromBytes(92, 196, 84);
  static constexpr Color kPanel = Color::FromBytes(38, 46, 74, 235);
  static constexpr Color kTrack = Color::FromBytes(20, 24, 40, 200);
  static constexpr Color kText = Color::FromBytes(255, 255, 255);
  static constexpr Color kTextDark = Color::FromBytes(40, 44, 60);
  static constexpr Color kShadow = Color::FromBytes(0, 0, 0, 110);
};

class UiKit {
 public:
  // An empty rectangle.
  static GameObject& Node(Transform& parent, const std::string& name, const UiPlace& place);
  // A rounded, shadowed panel.
  static Image& Panel(Transform& parent, const std::string& name, const UiPlace& place,
                      const Color& colour = UiPalette::kPanel, int radius = 36);
  static Text& Label(Transform& parent, const std::string& name, const std::string& text, const UiPlace& place,
                     int fontSize = 48, const Color& colour = UiPalette::kText);
  static Button& TextButton(Transform& parent, const std::string& name, const std::string& label, const UiPlace& place,
                            const Color& colour = UiPalette::kPrimary);
  // A rounded bar; interactable with a handle, or a plain progress bar without.
  static Slider& Bar(Transform& parent, const std::string& name, const UiPlace& place,
                     const Color& fill = UiPalette::kSuccess, bool withHandle = true);
  static InputField& TextBox(Transform& parent, const std::string& name, const std::string& placeholder,
                             const UiPlace& place);
  // A floating joystick that takes presses anywhere in `place`.
  static Joystick& Stick(Transform& parent, const std::string& name, const UiPlace& place, float radius = 150);
};

}  // namespace platform
