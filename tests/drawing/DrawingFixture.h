#pragma once
// A headless engine with the pieces the drawing systems lean on: the event hub, the drawing
// screen registered with the UI manager, the shared records and in-memory prefs. Systems are
// made on their own objects and injected by hand.
#include <gtest/gtest.h>

#include <memory>

#include "framework/events/EventManager.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"
#include "platform/TypeName.h"

namespace vendaloo::testing {

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    ResetStatics();
    events = &platform::CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();
    platform::GameObject& screenObject = platform::CreateGameObject("DrawingUIScreen");
    platform::CreateGameObject("Root", &screenObject.transform());
    screen = &screenObject.AddComponent<tovarn::DrawingUIScreen>();
    screen->type = tovarn::EGamestate::Drawing;
    platform::CreateGameObject("UIManager").AddComponent<tovarn::UIManager>();
  }
  ~DrawingTest() override { ResetStatics(); }

  static void ResetStatics() { tovarn::ResetRunStatics(); }

  // Makes the system on its own object, named after its class, and fills its shared records; call
  // its OnInit after any scene values are set.
  template <class T>
  T& AddSystem() {
    T& system = platform::CreateGameObject(platform::ClassName(typeid(T))).template AddComponent<T>();
    tovarn::InjectionsInstaller::Inject({&system}, {player.get(), config.get(), game.get()});
    return system;
  }

  void Frames(int count) { engine.Ticks(count, 1.0f / 50.0f); }

  platform::Engine engine;
  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameConfig> config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game = std::make_shared<tovarn::GameData>();
  tovarn::EventManager* events = nullptr;
  tovarn::DrawingUIScreen* screen = nullptr;
};

}  // namespace vendaloo::testing
