/*
 * Exercises an animator that holds typed parameters and a current state and runs registered
 * callbacks when they change. Tests register reactions with OnTrigger, OnState or OnBool, drive
 * the animator through its setters or Play, and then compare the parameters, the state and the
 * recorded calls. A trigger stays set until a reaction consumes it or it is reset, and a reaction
 * may itself play a state or start a tween. Reactions on an inactive object wait for its
 * activation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  // The engine is declared first so that it exists before the object and the animator are created,
  // and is destroyed after the references to them are gone.
  Engine engine;
  GameObject& object = CreateGameObject("counter");
  Animator& animator = object.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersReadBackWhatWasSetAndDefaultWhenUnknown) {
  animator.SetBool("Show", true);
  animator.SetInteger("Level", 7);
  animator.SetFloat("Speed", 0.25f);
  EXPECT_TRUE(animator.GetBool("Show"));
  EXPECT_EQ(animator.GetInteger("Level"), 7);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.25f);
  EXPECT_FALSE(animator.GetBool("Missing"));
  EXPECT_EQ(animator.GetInteger("Missing"), 0);
  EXPECT_FALSE(animator.HasParameter("Missing"));
  EXPECT_FALSE(animator.GetBool("Level"));  // a name keeps the type it was set with
}

TEST_F(AnimatorTest, TriggerWithoutReactionStaysSetUntilReset) {
  animator.SetTrigger("Show");
  animator.SetTrigger("Show");
  EXPECT_TRUE(animator.GetTrigger("Show"));
  // The count records how often the trigger was set, so two calls give 2 although the flag is
  // simply true. Resetting clears the flag but not the count.
  EXPECT_EQ(animator.TriggerCount("Show"), 2);
  animator.ResetTrigger("Show");
  EXPECT_FALSE(animator.GetTrigger("Show"));
  EXPECT_EQ(animator.TriggerCount("Show"), 2);
}

TEST_F(AnimatorTest, ReactionsConsumeTriggersAndEnterStates) {
  std::vector<std::string> events;
  animator.OnTrigger("Return", [&](Animator& a) {
    events.push_back("Return");
    // Playing a state from inside a trigger reaction enters it at once, which puts "enter Hidden"
    // directly after "Return" in the expected list.
    a.Play("Hidden");
  });
  animator.OnState("Hidden", [&](Animator&) { events.push_back("enter Hidden"); });
  animator.OnBool("IfShake", [&](Animator&, bool on) { events.push_back(on ? "shake on" : "shake off"); });
  animator.SetTrigger("Return");
  animator.SetBool("IfShake", true);
  animator.SetBool("IfShake", true);  // unchanged: no reaction
  animator.SetBool("IfShake", false);
  EXPECT_EQ(events, (std::vector<std::string>{"Return", "enter Hidden", "shake on", "shake off"}));
  EXPECT_FALSE(animator.GetTrigger("Return"));
  EXPECT_EQ(animator.TriggerCount("Return"), 1);
  EXPECT_TRUE(animator.IsInState("Hidden"));
}

TEST_F(AnimatorTest, PlayingAStateWithoutReactionStillMakesItCurrent) {
  // No reaction is registered for this state, so the name alone must be stored.
  animator.Play("BlinkBounce");
  EXPECT_EQ(animator.currentState(), "BlinkBounce");
}

TEST_F(AnimatorTest, InactiveAnimatorReactsWhenItBecomesActive) {
  int entries = 0, shows = 0;
  animator.OnState("Shown", [&](Animator&) { ++entries; });
  animator.OnTrigger("Show", [&](Animator&) { ++shows; });
  object.SetActive(false);
  animator.SetTrigger("Show");
  animator.Play("Shown");
  // Neither counter can go below zero, so a sum of 0 proves that both are still 0.
  EXPECT_EQ(shows + entries, 0);
  EXPECT_TRUE(animator.GetTrigger("Show"));
  // Activation delivers the pending trigger and the pending state entry once each, without another
  // tick, and the trigger is consumed by it.
  object.SetActive(true);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(animator.GetTrigger("Show"));
}

TEST_F(AnimatorTest, TriggerCanPlayATweenOnItsObject) {
  animator.OnTrigger("Collision", [](Animator& a) { Tween::Scale(a.transform(), 0.5f, 0.1f).SetEase(Ease::Linear); });
  animator.SetTrigger("Collision");
  // The tween lasts 0.1 s, so the five ticks must carry it to its end value.
  engine.Ticks(5);
  EXPECT_NEAR(object.transform().localScale().x, 0.5f, 1e-5);
}

TEST_F(AnimatorTest, ChangingTheTypeOfAParameterIsReported) {
  // The capture has to exist before the second setter runs, or the warning would be missed.
  LogCapture log;
  animator.SetBool("Show", true);
  animator.SetTrigger("Show");
  EXPECT_TRUE(log.Contains("Animator parameter Show changes its type", LogLevel::Warning));
  EXPECT_TRUE(animator.GetTrigger("Show"));
  // The new type replaces the old one, so the name no longer reads as the true it held as a bool.
  EXPECT_FALSE(animator.GetBool("Show"));
}

}  // namespace
