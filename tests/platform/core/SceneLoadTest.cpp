/*
 * Checks scene loading, prefabs and asset lookup through a real Engine. The fixture registers one
 * small scene under index 7. A load asked for from inside a frame waits until that frame ends,
 * while LoadSceneNow outside a frame builds the scene at once. Registry's counters are static, so
 * they outlive a scene change and SetUp resets them. The prefab and resource registries are static
 * too, so the tests that fill them clear them again at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"

using namespace platform;

namespace {

constexpr int kTestScene = 7;

// Static state of the kind the game keeps across reloads (registries, inventories).
struct Registry {
  static inline int loads = 0;
  static inline std::vector<std::string> survivorsSeen;
};

class Marker : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class Survivor : public Component {
 public:
  void Awake() override { Registry::survivorsSeen.push_back(gameObject().name); }
};

class SceneLoadTest : public ::testing::Test {
 protected:
  // The recipe runs once per load, so Registry::loads counts loads. It makes two roots, "level"
  // and "hud"; "button" hangs under "hud" and is not a root.
  void SetUp() override {
    Registry::loads = 0;
    Registry::survivorsSeen.clear();
    SceneManager::RegisterScene(kTestScene, [](Scene& scene) {
      ++Registry::loads;
      scene.CreateGameObject("level").AddComponent<Marker>();
      GameObject& hud = scene.CreateGameObject("hud");
      scene.CreateGameObject("button", &hud.transform());
    });
  }
  Engine engine;
};

// The first load gives loads == 1, then the Loader asks for the same scene in mid-frame. Objects
// of the old scene must live until the frame is over; the keeper, marked with DontDestroyOnLoad,
// and its child go through to the new scene.
TEST_F(SceneLoadTest, ReloadAtTheEndOfTheFrameKeepsSurvivorsAndStatics) {
  engine.LoadSceneNow(kTestScene);
  GameObject& keeper = CreateGameObject("keeper");
  keeper.AddComponent<Survivor>();
  GameObject& keeperChild = CreateGameObject("keeper child", &keeper.transform());
  DontDestroyOnLoad(keeper);
  Ref<GameObject> keeperChildRef(keeperChild);
  // Refs are used instead of plain pointers because they turn empty when their target is
  // destroyed, so they can still be asked about it after the reload.
  Ref<Marker> oldLevel(engine.scene().Find("level")->GetComponent<Marker>());
  Ref<GameObject> oldButton(engine.scene().Find("button"));

  class Loader : public Component {
   public:
    Ref<Marker> watched;
    bool levelAliveAfterRequest = false;
    void Update() override {
      SceneManager::LoadScene(kTestScene);
      // Read straight after the request and still inside Update: a load that ran at once would
      // have emptied the Ref already.
      levelAliveAfterRequest = static_cast<bool>(watched);
    }
  };
  Loader& loader = keeper.AddComponent<Loader>();
  loader.watched = oldLevel;
  engine.Tick(0.02f);

  EXPECT_TRUE(loader.levelAliveAfterRequest) << "the load must wait for the end of the frame";
  EXPECT_EQ(oldLevel.Get(), nullptr);
  EXPECT_FALSE(oldButton);
  EXPECT_TRUE(keeperChildRef);
  EXPECT_EQ(Registry::loads, 2);
  // A single entry shows that the keeper was carried over and not built or awakened a second time.
  EXPECT_EQ(Registry::survivorsSeen, std::vector<std::string>{"keeper"});
  EXPECT_EQ(SceneManager::GetActiveSceneIndex(), kTestScene);
  ASSERT_NE(engine.scene().Find("level"), nullptr);
  EXPECT_NE(engine.scene().Find("level")->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(engine.scene().roots().size(), 3u);  // keeper, level, hud

  // The new scene runs normally on the next frame.
  keeper.GetComponent<Loader>()->SetEnabled(false);
  engine.Tick(0.02f);
  EXPECT_EQ(engine.scene().Find("level")->GetComponent<Marker>()->updates, 1);
}

TEST_F(SceneLoadTest, FrameLeftByAnExceptionDoesNotHoldLoadsBack) {
  struct FailingModule : EngineModule {
    bool fail = true;
    void BeginFrame() override {
      // exchange hands back the old value and stores false, so just the first frame throws.
      if (std::exchange(fail, false)) throw std::runtime_error("device lost");
    }
  };
  engine.Module<FailingModule>();
  EXPECT_THROW(engine.Tick(0.02f), std::runtime_error);
  // Had the aborted Tick left the engine believing it was still inside a frame, this load would be
  // put off and loads would stay 0.
  engine.LoadSceneNow(kTestScene);  // outside a frame: at once
  EXPECT_EQ(Registry::loads, 1);
  EXPECT_NE(engine.scene().Find("level"), nullptr);
}

// A failed load must report an error and do nothing else: the old objects and the active index
// both stay.
TEST_F(SceneLoadTest, UnknownSceneIndexLeavesTheSceneAsItIs) {
  engine.LoadSceneNow(kTestScene);
  LogCapture log;
  Log::SetQuiet(true);
  engine.LoadSceneNow(12345);
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains("Scene 12345 cannot be loaded: no scene has that index", LogLevel::Error));
  EXPECT_NE(engine.scene().Find("level"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveSceneIndex(), kTestScene);
}

// Awake has to wait until the whole recipe has run and the root has its parent, position and
// rotation. Probe records what it sees at that moment: -1 children would mean no parent, and 1
// would mean that it ran before "Base" was made.
TEST(PrefabTest, InstantiateNamesTheRootAndAwakesOnceTheTreeIsBuiltAndPlaced) {
  Engine engine;
  struct Seen {
    int children = -1;
    glm::vec3 position{0};
  };
  // Shared ownership, because the registered recipe and the Probe both hold on to the record; a
  // local class cannot reach the test's own variables.
  auto seen = std::make_shared<Seen>();
  class Probe : public Component {
   public:
    std::shared_ptr<Seen> seen;
    void Awake() override {
      GameObject* root = gameObject().parentObject();
      seen->children = root ? root->transform().childCount() : -1;
      seen->position = transform().position();
    }
  };
  const Prefab& prefab = PrefabRegistry::Register("Turret", [seen](GameObject& root) {
    GameObject& barrel = root.scene().CreateGameObject("Barrel", &root.transform());
    barrel.transform().SetLocalPosition({0, 1, 0});
    // The field is filled after AddComponent returns, so an Awake run inside AddComponent would
    // find a null pointer here.
    barrel.AddComponent<Probe>().seen = seen;
    root.scene().CreateGameObject("Base", &root.transform());
  });
  GameObject& parent = CreateGameObject("parent");
  GameObject& turret = Instantiate(prefab, &parent.transform(), {5, 0, 0}, EulerToQuat({0, 0, 90}));
  EXPECT_EQ(turret.name, "Turret");
  EXPECT_EQ(turret.transform().parent(), &parent.transform());
  EXPECT_EQ(seen->children, 2);
  // The local offset (0, 1, 0) turned by 90 degrees about z becomes (-1, 0, 0), and 5 - 1 = 4.
  EXPECT_NEAR(seen->position.x, 4, 1e-5f);  // the barrel's +y turned onto -x, at the placed root
  EXPECT_EQ(PrefabRegistry::Find("Turret"), &prefab);
  EXPECT_EQ(PrefabRegistry::Find("Missing"), nullptr);
  PrefabRegistry::Clear();
}

// The folder name has to match as a whole path part: "PoolingExtra/Stray" begins with the same
// letters but lies outside "Pooling". Assets of another type are left out of the list, and loading
// one by path as the wrong type gives null.
TEST(ResourcesTest, LoadAllListsEveryAssetOfATypeInAFolderAndBelow) {
  class PoolAsset : public Asset {};
  class OtherAsset : public Asset {};
  auto add = [](const std::string& path, std::shared_ptr<Asset> asset) {
    asset->name = path;
    Resources::Add(path, std::move(asset));
  };
  add("Pooling/Balls", std::make_shared<PoolAsset>());
  add("Pooling/Effects/Sparks", std::make_shared<PoolAsset>());
  add("Pooling/Readme", std::make_shared<OtherAsset>());
  add("PoolingExtra/Stray", std::make_shared<PoolAsset>());
  std::vector<std::string> names;
  for (PoolAsset* asset : Resources::LoadAll<PoolAsset>("Pooling")) names.push_back(asset->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Pooling/Balls", "Pooling/Effects/Sparks"}));
  EXPECT_NE(Resources::Load<OtherAsset>("Pooling/Readme"), nullptr);
  EXPECT_EQ(Resources::Load<PoolAsset>("Pooling/Readme"), nullptr);
  Resources::Clear();
}

// A Prefab reference stays valid for its holders whatever happens to the registry. Registering the
// name again changes the recipe behind the same address, and Clear takes the recipe away but
// leaves the object and its name.
TEST(PrefabTest, RegisteringANameAgainSwapsTheRecipeOfTheSamePrefab) {
  Engine engine;
  const Prefab& first = PrefabRegistry::Register("Bullet", [](GameObject& root) { root.SetLayer(1); });
  const Prefab& second = PrefabRegistry::Register("Bullet", [](GameObject& root) { root.SetLayer(2); });
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(Instantiate(first).layer(), 2);

  PrefabRegistry::Clear();  // a fresh run: the name is gone, the object handed out is not
  EXPECT_EQ(PrefabRegistry::Find("Bullet"), nullptr);
  EXPECT_TRUE(PrefabRegistry::Names().empty());
  EXPECT_EQ(first.name(), "Bullet");
  // Counted before the failing call, so the comparison shows that no half-made root is left in the
  // scene when Instantiate throws.
  const size_t roots = engine.scene().roots().size();
  EXPECT_THROW(Instantiate(first), std::logic_error);
  EXPECT_EQ(engine.scene().roots().size(), roots);

  PrefabRegistry::Register("Bullet", [](GameObject& root) { root.SetLayer(3); });
  // The new registration revives the object handed out at the start, so the old reference works
  // again and uses the layer 3 recipe.
  EXPECT_EQ(PrefabRegistry::Find("Bullet"), &first);
  EXPECT_EQ(Instantiate(first).layer(), 3);
  PrefabRegistry::Clear();
}

}  // namespace
