// The enemy's name and picture on the drawing screen, and the emoji over its pilot afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelsFixture.h"
#include "levels/PlayersNames.h"
#include "levels/ShowEnemieEmojiSystem.h"
#include "levels/ShowingEnemieSystem.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Random.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace vendaloo::testing {
namespace {

TEST(PlayersNamesTest, TheFileSplitsAtEveryComma) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(SplitNames("Ada,Bo,Cy"), (Names{"Ada", "Bo", "Cy"}));
  EXPECT_EQ(SplitNames("Ada"), (Names{"Ada"}));
  // A text with n commas gives n + 1 names. Neighbouring commas and a trailing one yield empty
  // names, and the next check shows that spaces around a name are kept.
  EXPECT_EQ(SplitNames("Ada,,Bo,"), (Names{"Ada", "", "Bo", ""}));
  EXPECT_EQ(SplitNames(" Ada ,Bo"), (Names{" Ada ", "Bo"}));
}

// Sets up an enemy plane with six balls and a pilot, the screen's picture and name fields, a
// preview camera and a list of three names. The tests then run a system against these shared
// objects and read the result from the screen, the camera or the pilot.
class EnemyPreviewTest : public LevelsTest {
 protected:
  EnemyPreviewTest() {
    platform::GameObject& root = platform::CreateGameObject("Enemy");
    enemy = &root.AddComponent<PlaneComponent>();
    // Four of these balls are extremes: the fifth is lowest (y -1.5), the fourth highest (y 2),
    // the third leftmost (x 13) and the second rightmost (x 15.5). The first and last lie inside
    // those bounds and must not be picked.
    for (glm::vec3 p : {glm::vec3(14, 0, 0), glm::vec3(15.5f, 0.2f, 0), glm::vec3(13, 0.4f, 0), glm::vec3(14.2f, 2, 0),
                        glm::vec3(14.1f, -1.5f, 0), glm::vec3(14.4f, 0.3f, 0)}) {
      platform::GameObject& ball = platform::CreateGameObject("Ball", &root.transform());
      ball.transform().SetPosition(p);
      enemy->ballsComponents.emplace_back(ball.AddComponent<BallComponent>());
    }
    platform::GameObject& pilot = platform::CreateGameObject("Character", &root.transform());
    enemy->characterComponent = pilot.AddComponent<CharacterComponent>();
    game->enemiesPlanes.emplace_back(*enemy);

    screen->_enemieRawImage =
        platform::CreateGameObject("Picture", &screen->transform()).AddComponent<platform::RawImage>();
    screen->_botText = platform::CreateGameObject("Name", &screen->transform()).AddComponent<platform::Text>();
    platform::GameObject& eye = platform::CreateGameObject("PreviewCamera");
    camera = &eye.AddComponent<platform::Camera>();
    framing = &eye.AddComponent<platform::MultiTargetCamera>();
    names = &platform::CreateGameObject("Names").AddComponent<PlayersNames>();
    // Filled by hand and marked as loaded, so the tests know exactly which names can be drawn.
    names->namesList = {"Ada", "Bo", "Cy"};
    names->wasLoaded = true;
  }

  // Adds a new system for the given number of completed levels and runs it. The count, camera and
  // names are set before OnInit, which uses them. The names list is shared between calls, so a
  // second call sees what the first one took from it.
  ShowingEnemieSystem& Show(int completed) {
    player->completedLevelCount = completed;
    auto& system = AddSystem<ShowingEnemieSystem>();
    system.renderTexture = std::make_shared<platform::Texture>(8, 8);
    system.PreviewCamera = *camera;
    system.playersNames = *names;
    Frames(1);  // finds its screen
    system.OnInit();
    return system;
  }
  std::string Name() const { return screen->BotText()->text; }

  PlaneComponent* enemy = nullptr;
  platform::Camera* camera = nullptr;
  platform::MultiTargetCamera* framing = nullptr;
  PlayersNames* names = nullptr;
};

TEST_F(EnemyPreviewTest, TheFirstThreeEnemiesAreNumberedBots) {
  struct Case {
    int completed;
    const char* name;
  };
  // The bot's number is the completed count plus one: 0 gives "Bot 1" and 2 gives "Bot 3". A count
  // of -4 is treated as 0 and logs a warning, which the other rows must not do.
  for (const Case c : {Case{0, "Bot 1"}, Case{1, "Bot 2"}, Case{2, "Bot 3"}, Case{-4, "Bot 1"}}) {
    platform::LogCapture log;
    Show(c.completed);
    EXPECT_EQ(Name(), c.name) << c.completed;
    EXPECT_EQ(LoggedWarning(log, "completedLevelCount is"), c.completed < 0) << c.completed;
  }
  EXPECT_EQ(names->namesList.size(), 3u) << "no name used up";
}

TEST_F(EnemyPreviewTest, LaterEnemiesTakeANameThatIsNotDrawnAgainThisLoad) {
  Show(3);
  const std::string first = Name();
  EXPECT_TRUE(first == "Ada" || first == "Bo" || first == "Cy") << first;
  // The drawn name is taken out of the list, which shrinks from 3 to 2. That is why the second
  // Show below cannot give the same name.
  EXPECT_EQ(names->namesList.size(), 2u);
  EXPECT_EQ(std::count(names->namesList.begin(), names->namesList.end(), first), 0);
  Show(12);
  EXPECT_NE(Name(), first);
  names->ReloadFile();  // a new scene load reads the file again
}

TEST_F(EnemyPreviewTest, ThePictureFramesTheEnemysFourExtremeBallsUntilTheFight) {
  auto& system = Show(0);
  EXPECT_EQ(screen->EnemieRawImage()->texture, system.renderTexture.get());
  const auto targets = framing->targets();
  const auto& balls = enemy->ballsComponents;
  // The vectors are compared element by element, so the order of the targets counts as well as
  // which balls they are.
  std::vector<platform::Transform*> extremes{&balls[4]->transform(), &balls[3]->transform(), &balls[2]->transform(),
                                             &balls[1]->transform()};
  EXPECT_EQ(targets, extremes) << "lowest, highest, leftmost, rightmost";
  // The system listens to the state event after OnInit. The drawing state must leave the preview
  // camera on; only the change to the fight turns it off.
  tovarn::Bootstrap::OnStateChangedEvent.Invoke(tovarn::EGamestate::Drawing);
  EXPECT_TRUE(camera->enabled());
  tovarn::Bootstrap::OnStateChangedEvent.Invoke(tovarn::EGamestate::Game);
  EXPECT_FALSE(camera->enabled());
}

TEST_F(EnemyPreviewTest, TheEmojiOverThePilotShowsTheEnemysMood) {
  // The face hangs two levels below the prefab's root, under a pivot, and carries the sprite
  // renderer. The lookup further down follows the same path, so the two must change together.
  const platform::Prefab& emojiPrefab = platform::PrefabRegistry::Register("TestEmoji", [](platform::GameObject& root) {
    platform::GameObject& pivot = platform::CreateGameObject("Pivot", &root.transform());
    platform::CreateGameObject("Face", &pivot.transform()).AddComponent<platform::SpriteRenderer>();
  });
  auto happy = std::make_shared<platform::Sprite>(), glad = std::make_shared<platform::Sprite>();
  auto sad = std::make_shared<platform::Sprite>(), cross = std::make_shared<platform::Sprite>();
  // The moods are the reverse of the player's result: a win for the player must show a picture
  // from the enemy's losing list. Each list has two sprites and either is accepted, so the check
  // does not depend on which one is picked.
  for (const bool playerWon : {true, false}) {
    game->win = playerWon;
    auto& system = AddSystem<ShowEnemieEmojiSystem>();
    system._emojePrefab = &emojiPrefab;
    system._enemieWinEmojis = {happy, glad};
    system._enemieLoseEmojis = {sad, cross};
    system.OnInit();
    platform::Transform& pilot = enemy->characterComponent->transform();
    ASSERT_FALSE(pilot.children().empty());
    // The emoji is attached as the pilot's last child. Taking the last one makes the second pass
    // read its own emoji and not one from the first pass.
    platform::Transform& emoji = *pilot.children().back();
    const auto sprite =
        emoji.children()[0]->children()[0]->gameObject().GetComponent<platform::SpriteRenderer>()->sprite;
    if (playerWon)
      EXPECT_TRUE(sprite == sad || sprite == cross) << "the enemy lost";
    else
      EXPECT_TRUE(sprite == happy || sprite == glad) << "the enemy won";
  }
}

}  // namespace
}  // namespace vendaloo::testing
