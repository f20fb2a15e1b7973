/*
 * Follows scripted pointer input from its JSON text to its effect in a running engine.
 * ParsePointerScript is fed text directly, with good, broken and oversized input, and
 * LoadPointerScript is given paths that must be refused before parsing. Later tests hand a script
 * or raw pointer events to Input, advance an Engine tick by tick and check what Input reports
 * after each tick, in one test through the InputProbe component. The last test starts the game
 * binary as a separate process and judges it by exit status and error output. Screen's size is
 * shared static state, so a test that changes it must put it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScript.h"

using namespace platform;

namespace {

// The file counts y downwards from the top of a 1080 x 1920 canvas, while the parsed events count
// it upwards from the bottom, so y becomes 1920 - y: 20 turns into 1900, and 19.2e2, which is
// 1920, turns into 0. The x values pass through unchanged. A frame written as 7.0 is accepted
// because its value is whole, and two events may share frame 3.
TEST(PointerScriptTest, AGoodFileIsReadWithItsOriginMovedToTheBottom) {
  const auto result = ParsePointerScript(R"([
    {"frame": 0, "type": "move", "x": 10, "y": 20},
    {"frame": 3, "type": "press", "x": 540, "y": 0},
    {"frame": 3, "type": "move", "x": 1080, "y": 19.2e2},
    {"frame": 7.0, "type": "release", "x": 0.5, "y": 1920}
  ])",
                                         "good.json");
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.script.events.size(), 4u);
  EXPECT_EQ(result.script.events[0].frame, 0);
  EXPECT_EQ(result.script.events[0].reference, glm::vec2(10, 1900));
  EXPECT_EQ(result.script.events[1].type, PointerEventType::Press);
  EXPECT_EQ(result.script.events[1].reference, glm::vec2(540, 1920));
  EXPECT_EQ(result.script.events[2].reference, glm::vec2(1080, 0));
  EXPECT_EQ(result.script.events[3].frame, 7);
  EXPECT_EQ(result.script.events[3].type, PointerEventType::Release);
  EXPECT_EQ(result.script.events[3].reference, glm::vec2(0.5f, 0));
}

TEST(PointerScriptTest, ABrokenFileIsRefusedWithItsLineAndReason) {
  struct Case {
    const char* text;
    const char* expected;  // the start of the error after the source name
  };
  const Case cases[] = {
      {"[\n {\"frame\": 0, \"type\": \"press\", \"x\": 1, \"y\": 2}\n {\"frame\": 1}\n]", "3: not valid JSON"},
      {"{\"frame\": 0}", "1: the script must be a JSON list"},
      {"[\n  {\"frame\": 0, \"type\": \"press\",\n   \"x\": 5}\n]", "2: event 1 has no \"y\""},
      {"[\n  {\"frame\": 0,\n   \"type\": \"tap\", \"x\": 5, \"y\": 5}\n]",
       "3: \"type\" must be \"press\", \"move\" or \"release\""},
      {"[\n  {\"frame\": -1, \"type\": \"move\", \"x\": 5, \"y\": 5}\n]", "2: \"frame\" must be a whole number"},
      {"[\n  {\"frame\": 1.5, \"type\": \"move\", \"x\": 5, \"y\": 5}\n]", "2: \"frame\" must be a whole number"},
      {"[{\"frame\": 0, \"type\": \"move\", \"x\": \"5\", \"y\": 5}]", "1: \"x\" must be a number"},
      {"[\n{\"frame\": 0, \"type\": \"move\", \"x\": 5,\n \"y\": 1921}]",
       "3: \"y\" is 1921, outside the 1080 x 1920 canvas"},
      {"[\n{\"frame\": 0, \"type\": \"move\",\n \"x\": -3, \"y\": 5}]", "3: \"x\" is -3, outside"},
      {"[{\"frame\": 0, \"type\": \"move\", \"x\": 5, \"y\": 5},\n\n {\"frame\": 0, \"type\": \"release\", \"x\": 5, "
       "\"y\": 5}]",
       "3: a release without a press"},
      {"[{\"frame\": 0, \"type\": \"press\", \"x\": 5, \"y\": 5},\n {\"frame\": 1, \"type\": \"press\", \"x\": 5, "
       "\"y\": 5}]",
       "2: a press while the pointer is already pressed"},
      {"[{\"frame\": 4, \"type\": \"move\", \"x\": 5, \"y\": 5},\n {\"frame\": 2, \"type\": \"move\", \"x\": 5, "
       "\"y\": 5}]",
       "2: frame 2 comes after frame 4"},
      {"[{\"frame\": 0, \"type\": \"move\", \"x\": 5, \"y\": 5,\n \"fram\": 2}]",
       "2: event 1 has an unknown key \"fram\""},
      {"[\n 5,\n {\"frame\": 0, \"type\": \"move\", \"x\": 5, \"y\": 5}]", "2: event 1 must be an object"},
      {"", "1: not valid JSON"},
  };
  for (const Case& c : cases) {
    const auto result = ParsePointerScript(c.text, "broken.json");
    EXPECT_FALSE(result.ok()) << c.text;
    // A refusal leaves no events behind, even when those before the bad one were valid, as in the
    // case of a move followed by a stray release.
    EXPECT_TRUE(result.script.events.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test that ignores the rest of the message.
    EXPECT_EQ(result.error.rfind(std::string("broken.json:") + c.expected, 0), 0u)
        << "for " << c.text << "\n got: " << result.error;
  }
}

// Input no parser should be trusted with: refused with the line and reason, the text echoed short.
TEST(PointerScriptTest, HugeNumbersDeepNestingAndLongTextsAreRefusedBriefly) {
  // Without a depth limit, a parser that recurses for each bracket could run out of stack on
  // 100000 levels. Reaching the EXPECT lines at all is part of what this case checks.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string longType = "[{\"frame\": 0, \"type\": \"" + std::string(1u << 20, 'x') + "\", \"x\": 5, \"y\": 5}]";
  struct Case {
    std::string text;
    std::string expected;
  };
  // 1e400 and -1e999 are valid JSON but exceed the range of a double. In the third case "z" is
  // also an unknown key, yet the nesting is what gets reported, so the depth limit strikes before
  // the key is judged.
  const Case cases[] = {
      {"[\n{\"frame\": 1e400, \"type\": \"move\", \"x\": 5, \"y\": 5}]", "2: the number 1e400 is too large"},
      {"[\n{\"frame\": 0, \"type\": \"move\", \"x\": -1e999, \"y\": 5}]", "2: the number -1e999 is too large"},
      {"[\n{\"frame\": 0, \"type\": \"move\", \"x\": 5, \"y\": 5, \"z\": [[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]}]",
       "2: lists or objects nested more than 16 deep"},
      {deep, "1: lists or objects nested more than 16 deep"},
      {longType, "1: \"type\" must be \"press\", \"move\" or \"release\", not \"xxxxxxxx"},
  };
  for (const Case& c : cases) {
    const auto result = ParsePointerScript(c.text, "hostile.json");
    EXPECT_FALSE(result.ok());
    // Only the first 200 characters are printed on failure, because an error that echoed the whole
    // text would put a megabyte into the test log.
    EXPECT_EQ(result.error.rfind("hostile.json:" + c.expected, 0), 0u) << result.error.substr(0, 200);
    EXPECT_LT(result.error.size(), 200u);
  }
}

// The kind of file has to be checked before any reading starts: /dev/zero never reaches an end,
// and opening a pipe to read normally blocks until someone writes to it. These refusals name the
// path and the reason, with no line number. The process id in the directory name keeps
// simultaneous runs apart, which matters because mkfifo fails if the path already exists.
TEST(PointerScriptTest, OnlyARegularFileOfASaneSizeIsRead) {
  const auto directory = std::filesystem::temp_directory_path() / ("vendaloo-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const auto fifo = directory / "pipe.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto big = directory / "big.json";
  // The temporary stream creates the empty file, then the comma operator yields the path for
  // resize_file. The size is 16 * 1048576 + 1 = 16777217 bytes, one more than the limit, and no
  // data has to be written to get there.
  std::filesystem::resize_file((std::ofstream(big), big), (16u << 20) + 1);
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {directory, "the pointer script must be a regular file"},
      {"/dev/zero", "the pointer script must be a regular file"},
      {fifo, "the pointer script must be a regular file"},
      {big, "the pointer script is larger than 16 MB"},
  };
  for (const auto& [path, reason] : cases) {
    const auto result = LoadPointerScript(path);
    EXPECT_EQ(result.error, path.string() + ": " + reason);
  }
  std::filesystem::remove_all(directory);
}

TEST(PointerScriptTest, AMissingFileIsRefused) {
  const auto result = LoadPointerScript("/nonexistent/script.json");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("/nonexistent/script.json"), std::string::npos);
}

// Records what Input reports on each frame.
class InputProbe : public Component {
 public:
  // The field held is a state that lasts over frames, while pressed and released mark the frame on
  // which the change is reported. One frame can have both marks, so neither can be worked out from
  // held alone.
  struct Frame {
    bool held, pressed, released;
    glm::vec2 position;
    int touches;
  };
  void Update() override {
    frames.push_back({Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                      glm::vec2(Input::mousePosition()), Input::touchCount()});
  }
  std::vector<Frame> frames;
};

// The screen is half the script's 1080 x 1920 canvas in both directions, so each scripted position
// arrives halved: (200, 400) is seen as (100, 200). Script frames count from the first tick after
// PlayScript, not from the start of the engine.
TEST(PointerScriptTest, ScriptedEventsArriveOnTheirFrameScaledToTheScreen) {
  Engine engine;
  Screen::width = 540;
  Screen::height = 960;
  InputProbe& probe = CreateGameObject("probe").AddComponent<InputProbe>();
  engine.Tick(0.02f);  // a frame before the script starts
  Input::PlayScript(PointerScript()
                        .Move(0, {100, 100})
                        .Press(2, {200, 400})
                        .Move(3, {300, 500})
                        .Release(5, {400, 600})
                        .Press(7, {10, 10})
                        .Release(7, {20, 20}));
  engine.Ticks(9);
  // The size is restored before the first ASSERT, since a failing ASSERT leaves the test at once
  // and later tests would inherit the small screen.
  Screen::width = 1080;
  Screen::height = 1920;
  ASSERT_EQ(probe.frames.size(), 10u);
  // Entry 0 was recorded before the script began, so script frame n is entry n + 1. One early tick
  // plus nine scripted ones give the 10 entries asserted above.
  const auto frame = [&](int scriptFrame) { return probe.frames[static_cast<size_t>(scriptFrame) + 1]; };
  EXPECT_EQ(frame(0).position, glm::vec2(50, 50));
  EXPECT_FALSE(frame(1).held);
  EXPECT_TRUE(frame(2).pressed && frame(2).held);
  EXPECT_EQ(frame(2).position, glm::vec2(100, 200));
  EXPECT_EQ(frame(2).touches, 1);
  EXPECT_TRUE(frame(3).held && !frame(3).pressed);
  EXPECT_EQ(frame(3).position, glm::vec2(150, 250));
  EXPECT_TRUE(frame(4).held);
  EXPECT_TRUE(frame(5).released && !frame(5).held);
  EXPECT_EQ(frame(5).position, glm::vec2(200, 300));
  EXPECT_EQ(frame(6).touches, 0);
  // A press and a release on one frame are both seen, and the pointer ends up released.
  EXPECT_TRUE(frame(7).pressed && frame(7).released && !frame(7).held);
  EXPECT_FALSE(frame(8).pressed || frame(8).released || frame(8).held);
}

// Lifted and put down again between two frames: the release comes first, the press a frame
// later, so no reader of the first frame takes the new press as lifted at once.
TEST(PointerScriptTest, AReleaseAndAPressInOneFrameAreReportedInTheirOrder) {
  Engine engine;
  Input::FeedPointerPress({10, 10});
  engine.Tick(0.02f);
  Input::FeedPointerRelease({10, 10});
  Input::FeedPointerPress({300, 400});
  // This move follows the press that is held back, so it waits along with it. The first tick still
  // reports (10, 10), where the pointer was lifted, and the second reports the press already at
  // (310, 420) instead of (300, 400).
  Input::FeedPointerMove({310, 420});
  engine.Tick(0.02f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0) || Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 10, 0));
  engine.Tick(0.02f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(310, 420, 0));
  engine.Tick(0.02f);
  EXPECT_TRUE(Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0));
}

// The real mouse waits only while a scripted press is held, not for the whole script.
TEST(PointerScriptTest, TheScriptHoldsThePointerOnlyBetweenItsPressAndRelease) {
  Engine engine;
  // The press on frame 100000 is never reached in six ticks. It keeps the script playing, which
  // shows that playing and holding the pointer are separate states.
  Input::PlayScript(PointerScript().Press(1, {200, 400}).Release(3, {200, 400}).Press(100000, {10, 10}));
  std::vector<bool> holds;
  for (int frame = 0; frame < 6; ++frame) {
    engine.Tick(0.02f);
    holds.push_back(Input::Module().scriptHoldsPointer());
  }
  // Each entry is read after its tick, so the press on frame 1 already counts there, frame 2 has
  // no event but stays held, and the release on frame 3 has let go by the time it is read.
  EXPECT_EQ(holds, (std::vector<bool>{false, true, true, false, false, false}));
  EXPECT_TRUE(Input::Module().playingScript());
}

// Runs the game through the shell and waits for it to end. Its error stream goes to a file that is
// read back afterwards, replacing what errorText held. The result is the raw status from
// std::system, so callers only compare it with 0.
int RunGame(const std::string& arguments, std::string& errorText) {
  const auto errorFile = std::filesystem::temp_directory_path() / "vendaloo_input_test.err";
  const std::string command = std::string(VENDALOO_BINARY) + " " + arguments + " 2>" + errorFile.string();
  const int status = std::system(command.c_str());
  std::ifstream in(errorFile);
  errorText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return status;
}

TEST(PointerScriptTest, TheGameRefusesABrokenScriptBeforeItStartsAndPlaysAGoodOne) {
  const auto directory = std::filesystem::temp_directory_path() / "vendaloo_input_test";
  std::filesystem::create_directories(directory);
  const auto broken = directory / "broken.json";
  std::ofstream(broken) << "[\n  {\"frame\": 0, \"type\": \"press\", \"x\": 10, \"y\": 10},\n  {\"frame\": 1, "
                           "\"type\": \"jump\", \"x\": 10, \"y\": 10}\n]\n";
  const auto good = directory / "good.json";
  std::ofstream(good) << R"([{"frame": 1, "type": "press", "x": 10, "y": 10},
                              {"frame": 2, "type": "release", "x": 10, "y": 10}])";
  std::string errors;
  EXPECT_NE(RunGame("--headless --frames 3 --data-dir " + directory.string() + " --input " + broken.string(), errors),
            0);
  EXPECT_NE(errors.find(broken.string() + ":3: \"type\" must be"), std::string::npos) << errors;
  // Three frames are enough for the good script, whose last event is on frame 2. The errors are
  // printed only if the status is not 0.
  EXPECT_EQ(RunGame("--headless --frames 3 --data-dir " + directory.string() + " --input " + good.string(), errors), 0)
      << errors;
  std::filesystem::remove_all(directory);
}

}  // namespace
