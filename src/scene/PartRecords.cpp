/*
 * Turns authored part descriptions into records and records into game objects. ReadPart and
 * ReadShapes do all the parsing and reject unknown names, so BuildPart and BuildShapes work from
 * plain values and can run again and again on one record without touching the content. A part
 * becomes one object with a body, a collider and a component chosen by its kind, while its shapes
 * are child objects that give it only its look.
 */
#include "scene/PartRecords.h"

#include "model/FootSpawningObjectComponent.h"
#include "model/PropellerComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scene/SceneColors.h"

namespace vendaloo {

namespace {

// Names must match exactly, capitals included. No value is returned after Fail, so Fail has to
// leave the function for good; the same holds for Kind below.
platform::PrimitiveType MeshType(const ContentNode& mesh) {
  const std::string name = mesh.String();
  if (name == "Cube") return platform::PrimitiveType::Cube;
  if (name == "Sphere") return platform::PrimitiveType::Sphere;
  if (name == "Cylinder") return platform::PrimitiveType::Cylinder;
  if (name == "Capsule") return platform::PrimitiveType::Capsule;
  mesh.Fail("unknown mesh \"" + name + "\" (Cube, Sphere, Cylinder or Capsule)");
}

PartKind Kind(const ContentNode& kind) {
  const std::string name = kind.String();
  if (name == "seat") return PartKind::Seat;
  if (name == "rotor") return PartKind::Rotor;
  if (name == "foot") return PartKind::Foot;
  kind.Fail("unknown part kind \"" + name + "\" (seat, rotor or foot)");
}

}  // namespace

// A field that is left out keeps the default of ShapeRecord, so an empty entry gives a white cube
// of unit scale at the parent's origin. The order of the entries is kept.
std::vector<ShapeRecord> ReadShapes(const ContentNode& shapes) {
  std::vector<ShapeRecord> result;
  for (const ContentNode& shape : shapes.Items()) {
    WarnUnknownKeys(shape, {"mesh", "position", "rotation", "scale", "color"});
    ShapeRecord record;
    if (auto mesh = shape.Find("mesh")) {
      record.mesh = MeshType(*mesh);
      // The name is stored beside the type because BuildShapes names the created object after it.
      record.meshName = mesh->String();
    }
    record.position = Vec3Or(shape, "position", record.position);
    record.rotation = Vec3Or(shape, "rotation", record.rotation);
    record.scale = Vec3Or(shape, "scale", record.scale);
    if (auto color = shape.Find("color")) record.color = Colour(*color);
    result.push_back(record);
  }
  return result;
}

PartRecord ReadPart(const ContentNode& part) {
  WarnUnknownKeys(part,
                  {"name", "kind", "horizontal", "position", "size", "zone", "joinBox", "axis", "shapes", "blades"});
  PartRecord record;
  if (auto name = part.Find("name")) record.name = name->String();
  // The kind is fetched with At, unlike the other fields, which fall back on the defaults of
  // PartRecord when they are missing.
  record.kind = Kind(part.At("kind"));
  record.horizontal = BoolOr(part, "horizontal", record.horizontal);
  record.position = Vec3Or(part, "position", record.position);
  record.size = Vec3Or(part, "size", record.size);
  record.zone = Vec3Or(part, "zone", record.zone);
  record.joinBox = Vec3Or(part, "joinBox", record.joinBox);
  record.axis = Vec3Or(part, "axis", record.axis);
  if (auto shapes = part.Find("shapes")) record.shapes = ReadShapes(*shapes);
  // Read for every kind, but BuildPart uses the blades for rotors only.
  if (auto blades = part.Find("blades")) record.blades = ReadShapes(*blades);
  return record;
}

void BuildShapes(const std::vector<ShapeRecord>& shapes, platform::Transform& parent) {
  for (const ShapeRecord& shape : shapes) {
    platform::GameObject& piece = platform::CreatePrimitive(shape.mesh, shape.meshName, &parent);
    piece.transform().SetLocalPosition(shape.position);
    piece.transform().SetLocalEulerAngles(shape.rotation);
    piece.transform().SetLocalScale(shape.scale);
    // The material is shared, so altering it to recolour one piece would change the others that
    // use it as well.
    piece.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(SharedLitMaterial(shape.color));
  }
}

// Everything common to all kinds is done before and after the switch; the switch itself only picks
// the component and adds what a rotor needs.
SpawningObjectComponent& BuildPart(const PartRecord& part, platform::Transform& parent, const PartBody& body) {
  platform::GameObject& object = platform::CreateGameObject(part.name, &parent);
  object.SetLayer(body.layer);
  object.transform().SetLocalPosition(part.position);

  auto& rigidbody = object.AddComponent<platform::Rigidbody>();
  rigidbody.SetIsKinematic(body.kinematic);
  rigidbody.SetUseGravity(false);
  // The collider comes from the authored size and not from the shapes, so changing the look of a
  // part leaves its physics as it was.
  object.AddComponent<platform::BoxCollider>().SetSize(part.size);
  BuildShapes(part.shapes, object.transform());

  // Each kind must set this in the switch, since it is used below without a test. A new PartKind
  // therefore needs a case of its own.
  SpawningObjectComponent* component = nullptr;
  switch (part.kind) {
    case PartKind::Rotor: {
      auto& rotor = object.AddComponent<PropellerComponent>();
      rotor.isHorisontal = part.horizontal;
      rotor.rotatingAxis = part.axis;
      // The blades get their own node so that the rotor can turn them while the body, the collider
      // and the other shapes stay still.
      platform::GameObject& blades = platform::CreateGameObject("Blades", &object.transform());
      BuildShapes(part.blades, blades.transform());
      rotor.rotatingPart = blades.transform();
      component = &rotor;
      break;
    }
    case PartKind::Foot:
      component = &object.AddComponent<FootSpawningObjectComponent>();
      break;
    case PartKind::Seat:
      component = &object.AddComponent<SpawningObjectComponent>();
      break;
  }
  // Left at the part's own origin, so the connection zone is centred on the part and moves with
  // it.
  platform::GameObject& zoneCentre = platform::CreateGameObject("ZoneCentre", &object.transform());
  component->pointToCheckConnections = zoneCentre.transform();
  component->zoneToCheckConnections = part.zone;
  component->ZoneToConnect = part.joinBox;
  return *component;
}

}  // namespace vendaloo
