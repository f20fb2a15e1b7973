/*
 * Checks small framework helpers: time and enum text, a list edited through a cursor, random
 * picks, two motion components and a camera fitted to the screen. The plain helpers are called
 * directly, while the motion and camera cases derive from FrameworkTest and advance the engine
 * with Frames before they read positions or angles. Several cases touch state that outlives a
 * single call: the log's quiet flag, the random seed and the static screen size. Log text is
 * checked by opening a LogCapture before the calls that should write to it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/FrameworkFixture.h"
#include "framework/states/EGamestate.h"
#include "framework/utilities/BounceHitherThither.h"
#include "framework/utilities/CollectionExtensions.h"
#include "framework/utilities/Database.h"
#include "framework/utilities/Oscillator.h"
#include "framework/utilities/TimeSpanExtensions.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace tovarn {
namespace {

using namespace std::chrono;

TEST(TimeSpanTextTest, PartsGetTwoCharactersAndDaysAreDropped) {
  struct Case {
    system_clock::duration span;
    const char* text;
  };
  // Each part keeps its own sign and is padded with zeros to two characters, so minus 12:30 gives
  // "-12" and "-30" instead of one leading minus. Whole days fall away (26 hours read as "02"),
  // and fractions are cut, not rounded: 1999 ms is one second.
  const Case cases[] = {
      {seconds(59), "00:00:59"},
      {days(1) + hours(2) + minutes(3) + seconds(4), "02:03:04"},
      {hours(23) + minutes(59) + seconds(59), "23:59:59"},
      {seconds(0), "00:00:00"},
      {-seconds(5), "00:00:-5"},
      {-(minutes(12) + seconds(30)), "00:-12:-30"},
      {milliseconds(1999), "00:00:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeSpanExtensions::ConvertTimeSpanToString(c.span), c.text);
}

TEST(EnumNameTest, DeclaredNamesAndNumbersForUndeclaredValues) {
  EXPECT_EQ(FramerokExtensions::GetName(EGamestate::Drawing), "Drawing");
  EXPECT_EQ(FramerokExtensions::GetName(EGamestate::EditorCheats), "EditorCheats");
  // No enumerator has the value 7, so the name falls back to the number's digits.
  EXPECT_EQ(FramerokExtensions::GetName(static_cast<EGamestate>(7)), "7");
  EGamestate parsed{};
  EXPECT_TRUE(FramerokExtensions::TryParse("Shop", parsed));
  EXPECT_EQ(parsed, EGamestate::Shop);
  EXPECT_FALSE(FramerokExtensions::TryParse("Nowhere", parsed));
}

TEST(DatabaseTest, IndexerRefusesPositionsOutsideTheList) {
  platform::Log::SetQuiet(true);
  Database<int> db;
  db.elementsList = {10, 20};
  EXPECT_EQ(*db[1], 20);
  // Reading outside the list gives null instead of throwing. With two elements only 0 and 1 are
  // valid, so both the size itself and a negative position are refused.
  EXPECT_EQ(db[2], nullptr);
  EXPECT_EQ(db[-1], nullptr);
  platform::LogCapture log;
  // Writing at the position just past the end does not append, and an empty optional is refused
  // even at a valid position. Both refusals log the same message, hence the count of 2, and the
  // list stays as it was.
  db.Set(2, 5);
  db.Set(0, std::nullopt);
  EXPECT_EQ(log.Count("Выход за границы!"), 2);
  EXPECT_EQ(db.elementsList, (std::vector<int>{10, 20}));
  db.Set(0, 11);
  EXPECT_EQ(*db[0], 11);

  MasterList<int> list;
  list.elementsList = {1};
  list.Set(1, 2);
  // The same capture is still open, so the count goes from 2 to 3; the accepted write of 11 added
  // nothing.
  EXPECT_EQ(log.Count("Выход за границы!"), 3);
  EXPECT_EQ(list[1], nullptr);
}

TEST(DatabaseTest, EditingMovesWithinTheList) {
  Database<int> db;
  db.AddElement() = 1;
  db.AddElement() = 2;
  db.AddElement() = 3;
  // Adding moves the cursor to the new element. From there the moves clamp: next at the last
  // element stays on 3, and index -4 lands on the first.
  EXPECT_EQ(db.currentIndex, 2);
  EXPECT_EQ(*db.GetNext(), 3);
  EXPECT_EQ(*db.GetPrev(), 2);
  EXPECT_EQ(*db.GoToIndex(-4), 1);
  // Removing the first of {1, 2, 3} leaves the cursor at 0, which now holds 2.
  db.RemoveCurrentElement();
  EXPECT_EQ(db.currentIndex, 0);
  EXPECT_EQ(*db.GetCurrent(), 2);
  db.ClearDatabase();
  // Clearing does not leave an empty list: one default element remains, so the count is 1 and the
  // value 0.
  EXPECT_EQ(db.GetElementsCount(), 1);
  EXPECT_EQ(*db[0], 0);
}

TEST(DatabaseTest, GoingToAnIndexOfAnEmptyListOnlyClamps) {
  Database<int> db;
  EXPECT_EQ(db.GoToIndex(3), nullptr);
  EXPECT_EQ(db.GetNext(), nullptr);
  EXPECT_EQ(db.GetElementsCount(), 0);
  EXPECT_FALSE(db.currentElement);
}

TEST(CollectionExtensionsTest, RandomPicksStayInTheirRange) {
  platform::Random::InitState(7);
  const std::vector<int> values{0, 1, 2, 3, 4, 5};
  std::vector<bool> seen(values.size());
  for (int i = 0; i < 200; ++i) {
    const int picked = CollectionExtensions::GetRandom(values, 2, 4);
    // The upper bound is exclusive, so the range 2 to 4 can give 2 or 3 but not 4.
    EXPECT_TRUE(picked == 2 || picked == 3);
    seen[static_cast<size_t>(CollectionExtensions::GetRandom(values))] = true;
  }
  // The values equal their own positions, so a picked value can mark its slot in seen. With 200
  // draws, the chance of missing one of six values is about 1 in 10^15, and the fixed seed makes
  // the run repeatable.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 6);
  EXPECT_THROW(CollectionExtensions::GetRandom(std::vector<int>{}), std::out_of_range);
}

class MotionTest : public testing::FrameworkTest {};

TEST_F(MotionTest, OscillatorStaysWithinItsRadius) {
  auto& oscillator = platform::CreateGameObject("o").AddComponent<Oscillator>();
  oscillator.speed = 3;
  oscillator.maxR = 0.5f;
  oscillator.dir = {1, 0.3f, 0};
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    // The limit allows one frame of travel past the radius: 3 * 0.02 = 0.06 on top of 0.5, plus a
    // little for rounding.
    EXPECT_LE(glm::length(oscillator.transform().localPosition()), 0.5f + 3 * 0.02f + 1e-4f);
  }
}

TEST_F(MotionTest, BounceGoesOutAndComesBack) {
  platform::GameObject& object = platform::CreateGameObject("b");
  object.transform().SetLocalPosition({1, 0, 0});
  auto& bounce = object.AddComponent<BounceHitherThither>();
  bounce.maxDisplacement = 1;
  bounce.speed = 1;
  float highest = 0;
  // Sixty frames of 0.02 s make 1.2 s, enough to climb 1 unit at speed 1 and start back. The peak
  // is kept over the whole run because the last frame is already past it.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    highest = std::max(highest, object.transform().localPosition().y);
  }
  EXPECT_NEAR(highest, 1.0f, 1e-3f);
  Frames(40);
  EXPECT_LT(object.transform().localPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 1);
}

}  // namespace
}  // namespace tovarn

#include "framework/states/CameraInstaller.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"

namespace tovarn {
namespace {

class CameraInstallerTest : public testing::FrameworkTest {
 protected:
  // The screen size is static, so it is put back here; otherwise the last size a test used would
  // carry over into later ones.
  ~CameraInstallerTest() override {
    platform::Screen::width = 1080;
    platform::Screen::height = 1920;
  }
  // Builds a new camera and installer for each call, so the 60 degrees it starts from is not a
  // value fitted earlier. The screen size has to be set before the frame in which the installer
  // does its work.
  float FittedFieldOfView(int width, int height) {
    platform::Screen::width = width;
    platform::Screen::height = height;
    auto& camera = platform::CreateGameObject("camera").AddComponent<platform::Camera>();
    camera.fieldOfView = 60;
    auto& installer = platform::CreateGameObject("installer").AddComponent<CameraInstaller>();
    installer.scaleFOV = true;
    installer.cameras = {platform::Ref<platform::Camera>(camera)};
    installer.targetResolution = {1080, 1920};
    Frames(1);
    return camera.fieldOfView;
  }
};

TEST_F(CameraInstallerTest, TargetAspectKeepsTheViewAndANarrowerScreenWidensIt) {
  EXPECT_NEAR(FittedFieldOfView(1080, 1920), 60, 1e-3);
  // 1080 / 2340 is about 0.46 against the target's 0.5625. The tangent of the half angle grows by
  // that ratio, 0.577 * 1.219 = 0.704, so the vertical view opens from 60 to about 70.3 degrees.
  const float narrow = FittedFieldOfView(1080, 2340);
  EXPECT_GT(narrow, 60);
  // The horizontal view stays that of the target aspect.
  const float horizontal = 2 * std::atan(std::tan(glm::radians(narrow) / 2) * 1080 / 2340.0f);
  // The tangents of the half angles scale with the aspect, not the angles themselves. Both sides
  // come to about 36 degrees.
  EXPECT_NEAR(glm::degrees(horizontal), glm::degrees(2 * std::atan(std::tan(glm::radians(30.0f)) * 0.5625f)), 1e-3);
}

TEST_F(CameraInstallerTest, ResizeWhenDisabledOnlySaysSo) {
  CameraInstaller installer;
  platform::LogCapture log;
  installer.Resize();
  EXPECT_TRUE(log.Contains("Resize is disabled in Installer's settings"));
}

}  // namespace
}  // namespace tovarn
