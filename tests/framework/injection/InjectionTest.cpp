/*
 * Checks how injected objects find their way into registered fields, and the small store keyed by
 * type. The first test runs the full path: a state with a system, the core installers, extra
 * assets, a scene component and an extra receiver, all filled in within one frame. The second
 * calls the static Inject directly with hand-made lists. Receivers name their fields in
 * RegisterInjections, and an injection fits a field when its run-time class converts to the
 * field's type.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/StateProbes.h"
#include "framework/injection/TypeRepository.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"

namespace tovarn {
namespace {

using namespace tovarn::testing;

class Theme : public platform::Asset {};
// Fits a Theme field just as well as Theme does, so the order of injection decides between the
// two.
class SpecialTheme : public Theme {};

// Unrelated to platform::Component. The injection list holds plain component references, so this
// interface can only be found by looking at the run-time class.
class IScorer {
 public:
  virtual ~IScorer() = default;
};
class Scorer : public platform::Component, public IScorer {};

// A system with fields of its own: a base class, an interface and the broadest type of all.
class ThemedSystem : public GameSystem, public IIniting {
 public:
  Theme* theme = nullptr;
  IScorer* scorer = nullptr;
  // Accepts any engine object, so it ends up with whatever was injected last and thereby shows the
  // order of the passes.
  platform::Object* anything = nullptr;
  PlayerData* playerSeenAtInit = nullptr;

  void RegisterInjections(InjectionFields& fields) override {
    // The base call adds the fields inherited from GameSystem; the player and game read below are
    // among them.
    GameSystem::RegisterInjections(fields);
    fields(theme);
    fields(scorer);
    fields(anything);
  }
  // Copies the pointer at init time, so the test can tell that injection happened before OnInit
  // and not merely at some point in the frame.
  void OnInit() override { playerSeenAtInit = player; }
  GameData* Game() const { return game; }
  PlayerData* Player() const { return player; }
};

// Not a game system, but listed to receive injections.
class Listener : public platform::Component, public IInjectable {
 public:
  GameData* game = nullptr;
  Theme* theme = nullptr;
  void RegisterInjections(InjectionFields& fields) override {
    fields(game);
    fields(theme);
  }
};

class InjectionTest : public FrameworkTest {};

// Everything is set up before the one frame, since the installers do their work in it. Both themes
// fit the Theme field and special comes second in the list, so it replaces plain, in the system
// and in the listener alike.
TEST_F(InjectionTest, LaterInjectionsWinAndFieldsMatchByBaseOrInterface) {
  auto& drawing = AddState(EGamestate::Drawing, {});
  auto& system = AddSystem<ThemedSystem>(drawing);
  CoreObjects core = AddCore({EGamestate::Drawing});
  auto plain = std::make_shared<Theme>();
  auto special = std::make_shared<SpecialTheme>();
  core.injections->additionalInjections = {plain, special};
  auto& scorer = platform::CreateGameObject("scorer").AddComponent<Scorer>();
  core.injections->additionalInjectionsMono = {platform::Ref<platform::Component>(scorer)};
  auto& listener = platform::CreateGameObject("listener").AddComponent<Listener>();
  core.injections->injectees = {platform::Ref<platform::Component>(listener)};
  Frames(1);

  EXPECT_EQ(system.theme, special.get());
  EXPECT_EQ(system.scorer, &scorer);
  // The broad field took the last injection of the last pass: the scene component.
  EXPECT_EQ(system.anything, &scorer);
  ASSERT_NE(system.Player(), nullptr);
  EXPECT_EQ(system.playerSeenAtInit, system.Player());
  EXPECT_EQ(listener.game, system.Game());
  EXPECT_EQ(listener.theme, special.get());
}

// The listener is a local without a game object, as Inject needs only the pointers. An empty list
// changes nothing, and injecting a GameData fills game but leaves theme as it was, not reset to
// null.
TEST_F(InjectionTest, InjectIgnoresEmptyInjectionsAndKeepsUnmatchedFields) {
  Listener listener;
  Theme kept;
  listener.theme = &kept;
  InjectionsInstaller::Inject({&listener}, {});
  EXPECT_EQ(listener.theme, &kept);
  GameData data;
  InjectionsInstaller::Inject({&listener}, {&data});
  EXPECT_EQ(listener.game, &data);
  EXPECT_EQ(listener.theme, &kept);
}

// Overriding an absent type stores nothing. The first create stores 2 and the second, with 3, is
// ignored; the override then replaces 2 with 4. Reading a type that was not stored throws instead
// of returning a default.
TEST(TypeRepositoryTest, CreatesOnlyWhenAbsentAndOverridesOnlyWhenPresent) {
  TypeRepository<int> repository;
  repository.OverrideData<float>(1);
  EXPECT_FALSE(repository.HasType<float>());
  repository.TryCreateData<float>(2);
  repository.TryCreateData<float>(3);
  EXPECT_EQ(repository.Get<float>(), 2);
  repository.OverrideData<float>(4);
  EXPECT_EQ(repository.Get<float>(), 4);
  repository.Remove<float>(0);
  EXPECT_FALSE(repository.HasType<float>());
  EXPECT_THROW(repository.Get<double>(), std::out_of_range);

  // The key type and the stored type differ: the entry is filed under PlayerData but held as a
  // pointer to its base class.
  TypeRepository<std::shared_ptr<platform::Object>> objects;
  objects.TryCreateData<PlayerData>(std::make_shared<PlayerData>());
  EXPECT_NE(objects.Get<PlayerData>(), nullptr);
}

}  // namespace
}  // namespace tovarn
