#pragma once
// Blueprint part records (seat, rotors, feet) and their looks, read once from authored content
// and built into objects as often as a template is instantiated. Blueprints and enemies share
// them, so a rotor is the same thing on both sides.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/render/Primitives.h"
#include "scene/ContentFields.h"

namespace platform {
class Transform;
}

namespace vendaloo {

class SpawningObjectComponent;

struct ShapeRecord {
  platform::PrimitiveType mesh = platform::PrimitiveType::Cube;
  std::string meshName = "Cube";
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  platform::Color color = platform::Color::White();
};

enum class PartKind { Seat, Rotor, Foot };

struct PartRecord {
  std::string name = "Part";
  PartKind kind = PartKind::Seat;
  bool horizontal = false;  // rotors: thrust rather than lift
  glm::vec3 position{0.0f};
  glm::vec3 size{0.5f};     // the box collider
  glm::vec3 zone{0.0f};     // drawing zone, added to the ball size
  glm::vec3 joinBox{0.5f};  // half extents of the joining box
  glm::vec3 axis{0, 1, 0};  // rotors: spin axis of the blades
  std::vector<ShapeRecord> shapes;
  std::vector<ShapeRecord> blades;
};

// How the built part's body is set up.
struct PartBody {
  int layer = 0;
  bool kinematic = true;
};

std::vector<ShapeRecord> ReadShapes(const ContentNode& shapes);
PartRecord ReadPart(const ContentNode& part);

// Primitive children of parent, each in its lit colour; no colliders.
void BuildShapes(const std::vector<ShapeRecord>& shapes, platform::Transform& parent);
// The part as a child of parent: body without gravity, box collider, look, component and zones.
SpawningObjectComponent& BuildPart(const PartRecord& part, platform::Transform& parent, const PartBody& body);

}  // namespace vendaloo
