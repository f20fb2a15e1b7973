/*
 * Checks how signals are shared, ordered, cleared and tied to owners. SignalHub hands out one
 * object per signal class, which lives on between tests, so listeners must be removed after each
 * one. Listeners append text to one list, and the tests compare that list to learn who was called
 * and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Signals.h"

using namespace platform;

namespace {

class PickSignal : public Signal<std::string> {};
class DamageSignal : public Signal<int, float> {};

class SignalsTest : public ::testing::Test {
 protected:
  // The listeners capture the fixture by reference; left in the hub, they would write to a
  // destroyed list in a later dispatch.
  void TearDown() override { SignalHub::ClearAll(); }
  std::vector<std::string> heard;
};

// A lower order number is called earlier, and negative numbers come before the default, which is
// 0: "0a" gives no number, "0b" passes 0, and the two keep the order in which they were added.
TEST_F(SignalsTest, OneSignalPerClassCalledInOrderThenInAdditionOrder) {
  PickSignal& pick = SignalHub::Get<PickSignal>();
  EXPECT_EQ(&pick, &SignalHub::Get<PickSignal>());
  pick.AddListener([&](const std::string& key) { heard.push_back("2:" + key); }, 2);
  pick.AddListener([&](const std::string& key) { heard.push_back("0a:" + key); });
  pick.AddListener([&](const std::string& key) { heard.push_back("1:" + key); }, 1);
  pick.AddListener([&](const std::string& key) { heard.push_back("0b:" + key); }, 0);
  pick.AddListener([&](const std::string& key) { heard.push_back("-5:" + key); }, -5);
  pick.Dispatch("Pirate");
  EXPECT_EQ(heard, (std::vector<std::string>{"-5:Pirate", "0a:Pirate", "0b:Pirate", "1:Pirate", "2:Pirate"}));

  heard.clear();
  SignalHub::Get<DamageSignal>().AddListener([&](int id, float amount) {
    // The amount 0.5 times 10 is cut to the whole number 5, which gives "3/5" without depending on
    // how floats are printed.
    heard.push_back(std::to_string(id) + "/" + std::to_string(static_cast<int>(amount * 10)));
  });
  SignalHub::Get<DamageSignal>().Dispatch(3, 0.5f);
  EXPECT_EQ(heard, std::vector<std::string>{"3/5"});
}

TEST_F(SignalsTest, ListenerAddedDuringADispatchWaitsForTheNextOne) {
  PickSignal& pick = SignalHub::Get<PickSignal>();
  pick.AddListener([&](const std::string& key) {
    heard.push_back("first:" + key);
    // Only the key "a" adds a listener, so the second dispatch adds no more. Order -1 puts the new
    // one ahead of the running listener, which is why "added:b" comes before "first:b" the next
    // time.
    if (key == "a") pick.AddListener([&](const std::string& k) { heard.push_back("added:" + k); }, -1);
  });
  pick.Dispatch("a");
  EXPECT_EQ(heard, std::vector<std::string>{"first:a"});
  pick.Dispatch("b");
  EXPECT_EQ(heard, (std::vector<std::string>{"first:a", "added:b", "first:b"}));
}

TEST_F(SignalsTest, ClearingOneSignalLeavesTheOthersAndStopsTheRunningDispatch) {
  PickSignal& pick = SignalHub::Get<PickSignal>();
  DamageSignal& damage = SignalHub::Get<DamageSignal>();
  damage.AddListener([&](int, float) { heard.push_back("damage"); });
  pick.AddListener([&](const std::string&) {
    heard.push_back("clearing");
    SignalHub::Clear<PickSignal>();
  });
  // Order 1 places this after the clearing listener, so it is still due when the signal is cleared
  // and must not be called any more.
  pick.AddListener([&](const std::string&) { heard.push_back("cleared listener"); }, 1);
  pick.Dispatch("x");
  damage.Dispatch(1, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"clearing", "damage"}));
  EXPECT_EQ(pick.listenerCount(), 0u);
  EXPECT_EQ(damage.listenerCount(), 1u);
  pick.Dispatch("nobody listens");  // does nothing

  SignalHub::ClearAll();
  EXPECT_EQ(damage.listenerCount(), 0u);
  EXPECT_EQ(&damage, &SignalHub::Get<DamageSignal>());  // the signal object itself stays
}

// A listener can be bound to an owner, given as a reference or as a Ref. Once the owner is
// destroyed the listener is passed over and removed, so after the dispatch 2 of the 3 remain.
TEST_F(SignalsTest, ListenerOfADestroyedOwnerIsSkippedAndDroppedOthersKeepTheirOrder) {
  PickSignal& pick = SignalHub::Get<PickSignal>();
  auto kept = std::make_unique<Object>();
  auto gone = std::make_unique<Object>();
  pick.AddListener(
      *kept, [&](const std::string& key) { heard.push_back("kept:" + key); }, 1);
  pick.AddListener(
      Ref<Object>(gone.get()), [&](const std::string& key) { heard.push_back("gone:" + key); }, 0);
  pick.AddListener([&](const std::string& key) { heard.push_back("free:" + key); }, 1);
  gone.reset();
  pick.Dispatch("a");
  EXPECT_EQ(heard, (std::vector<std::string>{"kept:a", "free:a"}));
  EXPECT_EQ(pick.listenerCount(), 2u);
}

}  // namespace
