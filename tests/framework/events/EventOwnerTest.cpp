/*
 * Checks what an event does with handlers tied to an owner component when that owner dies or the
 * handler throws. Handlers append their name and the raised value to one list, so a comparison
 * shows both who ran and in what order. The handler count is read after a raising, because that is
 * when handlers of dead owners are seen to be gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "framework/events/Event.h"

namespace tovarn {
namespace {

using testing::FrameworkTest;

// Carries nothing; it only gives a handler something that can be destroyed.
class OwnerComponent : public platform::Component {};

class EventOwnerTest : public FrameworkTest {
 protected:
  OwnerComponent& MakeOwner(const std::string& name) { return platform::CreateGameObject(name).AddComponent<OwnerComponent>(); }
  Event<int> event;
  std::vector<std::string> heard;
};

// Four handlers are added, three with an owner given by reference or by Ref and one without.
// Destroying one owner leaves 3 after the next raising, and destroying another leaves 2; the
// ownerless one stays throughout.
TEST_F(EventOwnerTest, HandlerOfADestroyedOwnerIsSkippedAndDroppedOthersKeepTheirOrder) {
  OwnerComponent& first = MakeOwner("first");
  OwnerComponent& gone = MakeOwner("gone");
  OwnerComponent& last = MakeOwner("last");
  event.Add(first, [&](int v) { heard.push_back("first" + std::to_string(v)); });
  event.Add(gone, [&](int v) { heard.push_back("gone" + std::to_string(v)); });
  event.Add([&](int v) { heard.push_back("free" + std::to_string(v)); });
  event.Add(platform::Ref<OwnerComponent>(last), [&](int v) { heard.push_back("last" + std::to_string(v)); });

  platform::Destroy(&gone.gameObject());
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first1", "free1", "last1"}));
  EXPECT_EQ(event.handlerCount(), 3u);

  platform::Destroy(&first);  // the component alone, its object stays
  Frames(1);                  // and its memory is freed
  // The first owner's memory is already released here, so the event must learn of its death
  // without reading the component itself.
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first1", "free1", "last1", "free2", "last2"}));
  EXPECT_EQ(event.handlerCount(), 2u);
}

// The destroying handler is added first and so runs first. Liveness has to be checked just before
// each call: a check made once at the start of the raising would still let the victim's handler
// run.
TEST_F(EventOwnerTest, OwnerDestroyedByAnEarlierHandlerIsNotCalledInTheSameRaising) {
  OwnerComponent& victim = MakeOwner("victim");
  event.Add([&](int) { platform::Destroy(&victim.gameObject()); });
  event.Add(victim, [&](int) { heard.push_back("victim"); });
  event.Invoke(0);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(event.handlerCount(), 1u);
}

// The exception does not leave Invoke, and "after" is heard in both raisings. The message names
// the owner's class and object and appears once although the event is raised twice.
TEST_F(EventOwnerTest, ThrowingHandlerIsLoggedAndTheLaterHandlersRun) {
  Frames(1);  // failures are contained once frames run
  platform::LogCapture log;
  OwnerComponent& broken = MakeOwner("Screens");
  event.Add(broken, [](int) { throw std::out_of_range("no screen Shop"); });
  event.Add([&](int v) { heard.push_back("after" + std::to_string(v)); });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"after1", "after2"}));
  EXPECT_EQ(log.Count("Event listener of OwnerComponent on 'Screens' stopped: no screen Shop"), 1);
}

}  // namespace
}  // namespace tovarn
