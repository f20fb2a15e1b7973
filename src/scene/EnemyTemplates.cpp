/*
 * Turns enemy descriptions into prefabs in two steps. ReadEnemy parses a content node into an
 * EnemyRecord, which holds no scene objects, and RegisterEnemyRecord stores a copy of that record
 * in a prefab's recipe and lists the prefab in the config. The recipe, BuildEnemy, then puts the
 * balls, parts, pilot and mount points under the new root and records them in its PlaneComponent.
 * The balls have to come before the mount points, which search for the nearest one. The start-up
 * check runs the same ReadEnemy and drops the result, so checking and loading follow the same
 * rules.
 */
#include "scene/EnemyTemplates.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "details/SpawningPointsComponent.h"
#include "drawing/StrokeGeometry.h"
#include "framework/utilities/FramerokExtensions.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "scene/BallTemplate.h"
#include "scene/CharacterTemplates.h"
#include "scene/ContentFields.h"
#include "scene/Layers.h"
#include "scene/PartRecords.h"

namespace vendaloo {

namespace {

// The drawing's spacing of the balls of one stroke, in ball sizes.
constexpr float kStrokeSpacing = 0.4f;
// Turned from facing the camera towards the player on the left, still showing its face.
constexpr float kPilotTurnDegrees = 60;
// The enemies' pilots wear a colour apart from the enemies' red balls.
constexpr const char* kEnemyPilotModel = "EnemyCharacterModel";
constexpr const char* kEnemySuitColor = "#3C7BD8";

// Used while an enemy is being built, so the name must be registered by then, not when the record
// is read. An unknown name throws instead of leaving an enemy without its pilot.
const platform::Prefab& Template(const char* name) {
  const platform::Prefab* prefab = platform::PrefabRegistry::Find(name);
  if (!prefab) throw std::logic_error(std::string("An enemy needs the template \"") + name + "\"");
  return *prefab;
}

// The colour is an index into EnemyRecord::colors. ReadColorIndex checks it against the list, so
// BuildEnemy indexes without a check of its own.
struct EnemyBall {
  glm::vec3 position;
  size_t color;
};

// Factors start at 1, so a key left out of the file changes nothing.
struct Multipliers {
  float speedOfBullets = 1, bulletDamage = 1, ballDamage = 1, planeSpeed = 1, spawnBulletsSpeed = 1;
};

// The initial values stand for the optional keys. Copies of a record share its materials through
// the pointers, so enemies built from one record draw their balls with the same material objects.
struct EnemyRecord {
  std::string name;
  bool boss = false;
  // Read only when boss is true.
  ThemeType bossTheme = ThemeType::Default;
  std::vector<std::shared_ptr<platform::Material>> colors;
  std::vector<EnemyBall> balls;
  glm::vec3 characterPosition{0.0f};
  glm::vec3 characterJoinBox{0.2f, 0.15f, 0.4f};
  std::vector<PartRecord> parts;
  std::vector<glm::vec3> gunPoints;
  std::vector<glm::vec3> chainsawPoints;
  Multipliers multipliers;
};

// A stroke without "color" takes the first colour. The negative test comes before the cast, which
// would turn -1 into a huge index. With three colours 0 to 2 pass and 3 is refused.
size_t ReadColorIndex(const ContentNode& stroke, size_t colorCount) {
  auto found = stroke.Find("color");
  if (!found) return 0;
  const int index = found->Integer();
  if (index < 0 || static_cast<size_t>(index) >= colorCount)
    found->Fail("no colour " + std::to_string(index) + " in \"colors\"");
  return static_cast<size_t>(index);
}

// Needs record.colors filled already. A file may give both keys: the balls of the strokes come
// first, then those of the positions, which take colour 0.
void ReadBalls(const ContentNode& data, EnemyRecord& record) {
  if (auto strokes = data.Find("strokes"))
    for (const ContentNode& stroke : strokes->Items()) {
      WarnUnknownKeys(stroke, {"color", "points"});
      const size_t color = ReadColorIndex(stroke, record.colors.size());
      std::vector<glm::vec3> points;
      for (const ContentNode& point : stroke.At("points").Items()) points.push_back(point.Vec3());
      if (points.size() < 2) stroke.At("points").Fail("a stroke needs at least 2 points");
      for (const glm::vec3& position : CreatBallsPositions(points, kStrokeSpacing * kBallSize))
        record.balls.push_back({position, color});
    }
  if (auto positions = data.Find("positions"))
    for (const ContentNode& position : positions->Items()) record.balls.push_back({position.Vec3(), 0});
  // Catches an empty list as well as missing keys. MountPoint relies on there being a ball to hang
  // from.
  if (record.balls.empty()) data.Fail("an enemy needs balls: \"strokes\" or \"positions\"");
}

// A missing key gives an empty list, and the enemy then gets no mount points of that kind.
std::vector<glm::vec3> ReadPoints(const ContentNode& data, const char* key) {
  std::vector<glm::vec3> points;
  if (auto found = data.Find(key))
    for (const ContentNode& point : found->Items()) points.push_back(point.Vec3());
  return points;
}

// Reads the keys in an order that matters in one place: the colours come before the balls. The
// materials are made here, once for each record, and not for each enemy built from it.
EnemyRecord ReadEnemy(const ContentNode& data) {
  WarnUnknownKeys(data, {"name", "boss", "colors", "strokes", "positions", "character", "parts", "gunPoints",
                         "chainsawPoints", "multipliers"});
  EnemyRecord record;
  record.name = data.At("name").String();
  if (record.name.empty()) data.At("name").Fail("an enemy needs a name");
  // The presence of the key makes a boss; its value only picks the theme.
  if (auto boss = data.Find("boss")) {
    record.boss = true;
    record.bossTheme = ThemeTypeField(*boss);
  }
  for (const ContentNode& color : data.At("colors").Items())
    record.colors.push_back(std::make_shared<platform::Material>(platform::Shaders::kStandard, Colour(color)));
  if (record.colors.empty()) data.At("colors").Fail("an enemy needs at least one colour");
  // The colours are known to be non-empty here, so index 0 is valid for strokes without a colour
  // and for plain positions.
  ReadBalls(data, record);
  const ContentNode character = data.At("character");
  WarnUnknownKeys(character, {"position", "joinBox"});
  record.characterPosition = character.At("position").Vec3();
  record.characterJoinBox = Vec3Or(character, "joinBox", record.characterJoinBox);
  for (const ContentNode& part : data.At("parts").Items()) record.parts.push_back(ReadPart(part));
  record.gunPoints = ReadPoints(data, "gunPoints");
  record.chainsawPoints = ReadPoints(data, "chainsawPoints");
  if (auto multipliers = data.Find("multipliers")) {
    WarnUnknownKeys(*multipliers, {"speedOfBulletsMultiplier", "bulletDamageMultiplier", "ballDamageMultiplier",
                                   "planeSpeedMultiplier", "spawnBulletsSpeedMultiplier"});
    // Each current value is passed as its own fallback, which keeps the defaults in Multipliers
    // alone.
    Multipliers& m = record.multipliers;
    m.speedOfBullets = NumberOr(*multipliers, "speedOfBulletsMultiplier", m.speedOfBullets);
    m.bulletDamage = NumberOr(*multipliers, "bulletDamageMultiplier", m.bulletDamage);
    m.ballDamage = NumberOr(*multipliers, "ballDamageMultiplier", m.ballDamage);
    m.planeSpeed = NumberOr(*multipliers, "planeSpeedMultiplier", m.planeSpeed);
    m.spawnBulletsSpeed = NumberOr(*multipliers, "spawnBulletsSpeedMultiplier", m.spawnBulletsSpeed);
  }
  return record;
}

// A mount point rides on the ball nearest to it, as a detail dropped there would.
platform::Transform& MountPoint(const std::string& name, glm::vec3 position, const PlaneComponent& plane) {
  // The balls are direct children of the plane, so their local positions and the given position
  // share one space and can be compared as they are. On a tie the earlier ball wins: with balls at
  // x 0 and 1, a point at 0.5 goes to the first.
  platform::Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& ball : plane.ballsComponents) {
    const float distance = glm::distance(ball->transform().localPosition(), position);
    if (distance < best) {
      best = distance;
      nearest = &ball->transform();
    }
  }
  platform::GameObject& point = platform::CreateGameObject(name, nearest);
  // The position is given in the plane's space but the parent is now a ball, so it is set through
  // world space. Set as a local position it would count the ball's own offset twice: 2.3 under an
  // unscaled ball at 2 would land at 4.3.
  point.transform().SetPosition(plane.transform().TransformPoint(position));
  point.transform().SetRotation(glm::quat(1, 0, 0, 0));  // Spawn turns the +x details to the player
  return point.transform();
}

// Runs for each enemy built and only reads the record. The plane's lists are filled along the way,
// in record order.
void BuildEnemy(platform::GameObject& root, const EnemyRecord& record) {
  auto& plane = root.AddComponent<PlaneComponent>();
  plane.speedOfBulletsMultiplier = record.multipliers.speedOfBullets;
  plane.bulletDamageMultiplier = record.multipliers.bulletDamage;
  plane.ballDamageMultiplier = record.multipliers.ballDamage;
  plane.planeSpeedMultiplier = record.multipliers.planeSpeed;
  plane.spawnBulletsSpeedMultiplier = record.multipliers.spawnBulletsSpeed;
  plane.ballsComponents.reserve(record.balls.size());
  for (const EnemyBall& ball : record.balls) {
    platform::GameObject& object = platform::CreateGameObject("Ball", &root.transform());
    object.transform().SetLocalPosition(ball.position);
    // The enemy stands still until the launch frees its balls.
    BuildBall(object, kEnemyBallLayer, record.colors[ball.color], true);
    plane.ballsComponents.emplace_back(*object.GetComponent<BallComponent>());
  }
  // Parts hang free of gravity on the enemy's parts layer; the launch frees only the balls.
  for (const PartRecord& part : record.parts) {
    SpawningObjectComponent& component =
        BuildPart(part, root.transform(), {.layer = kEnemyPartsLayer, .kinematic = false});
    // A propeller goes into two lists, its own and the one of all parts, so code that removes a
    // part has both to consider.
    if (auto* rotor = dynamic_cast<PropellerComponent*>(&component)) plane.propellerComponents.emplace_back(*rotor);
    plane.spawningObjectComponents.emplace_back(component);
  }
  // The player's pilot, on the enemy's parts layer, held still without gravity until it is cut loose.
  platform::GameObject& pilot = platform::Instantiate(Template("Character"), &root.transform());
  pilot.transform().SetLocalPosition(record.characterPosition);
  pilot.SetLayer(kEnemyPartsLayer);
  pilot.GetComponent<platform::Rigidbody>()->SetUseGravity(false);
  CharacterComponent& character = *pilot.GetComponent<CharacterComponent>();
  character.ZoneToConnect = record.characterJoinBox;  // joins the balls under its feet
  platform::GameObject& model = platform::Instantiate(Template(kEnemyPilotModel), &pilot.transform());
  // Only the model turns; the pilot object above it, which carries the rigidbody, is left as it
  // is.
  model.transform().SetLocalEulerAngles({0, kPilotTurnDegrees, 0});
  // The animator, renderer and colliders are looked up under the model, so these calls must follow
  // its creation.
  character.SetAnimator(model.GetComponentInChildren<platform::Animator>(true));
  character.SetBodyMeshRenderer(model.GetComponentInChildren<platform::Renderer>(true));
  character.SetCollidersStorage(model.GetComponentInChildren<CollidersStorage>(true));
  plane.characterComponent = character;
  // The pilot also counts as a part, listed after those from the file.
  plane.spawningObjectComponents.emplace_back(character);

  // Comes after the ball loop, because MountPoint searches plane.ballsComponents.
  auto& mounts = root.AddComponent<SpawningPointsComponent>();
  for (size_t i = 0; i < record.gunPoints.size(); ++i)
    mounts.spawnGunPoints.emplace_back(MountPoint("GunPoint" + std::to_string(i), record.gunPoints[i], plane));
  for (size_t i = 0; i < record.chainsawPoints.size(); ++i)
    mounts.spawnChanisawPoints.emplace_back(
        MountPoint("ChainsawPoint" + std::to_string(i), record.chainsawPoints[i], plane));
}

// The recipe captures the record by value, since RegisterEnemy passes a temporary. A record named
// "Red" becomes the template "EnemyRed". Names must differ between records: registering a name
// again replaces the recipe of the same template, and both config entries would then point at the
// later enemy. A boss is listed with its theme and is left out of BaseEnemies.
void RegisterEnemyRecord(const EnemyRecord& record, EnemyConfig& config) {
  const platform::Prefab& prefab = platform::PrefabRegistry::Register(
      "Enemy" + record.name, [record](platform::GameObject& root) { BuildEnemy(root, record); });
  if (record.boss)
    config.BossEnemies.push_back({record.bossTheme, &prefab});
  else
    config.BaseEnemies.push_back(&prefab);
}

}  // namespace

void CheckEnemyContent(const ContentNode& root) { ReadEnemy(root); }

void RegisterEnemyContent() {
  // The callback keeps its own copy of the file name, as it can run after the loop has ended.
  for (const std::string& file : ContentFiles("enemies"))
    RegisterContentFile(file, [file](const ContentNode& root) {
      ContentWarnings warnings(file);
      ReadEnemy(root);
    });
}

// Bypasses the records kept by RegisterEnemies, so an enemy added here is not registered again by
// a later call of that function.
void RegisterEnemy(const ContentNode& root, EnemyConfig& config) { RegisterEnemyRecord(ReadEnemy(root), config); }

// Each call makes a new config, so repeated builds do not pile up duplicate entries, while the
// records and their materials stay the same.
std::shared_ptr<EnemyConfig> RegisterEnemies() {
  RegisterCharacterModel(kEnemyPilotModel, kEnemySuitColor);
  // The files are read once a run; their templates are registered with every build, as every
  // template is.
  static const std::vector<EnemyRecord> records = [] {
    std::vector<EnemyRecord> read;
    for (const std::string& file : ContentFiles("enemies"))
      ReadContentFile(file, [&](const ContentNode& root) { read.push_back(ReadEnemy(root)); });
    return read;
  }();
  auto config = std::make_shared<EnemyConfig>();
  config->name = "EnemyConfig";
  for (const EnemyRecord& record : records) RegisterEnemyRecord(record, *config);
  return config;
}

}  // namespace vendaloo
