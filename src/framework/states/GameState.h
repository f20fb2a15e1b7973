#pragma once
// GameState: one state of the game's state machine with its systems, sorted by the
// lifecycle interfaces they implement.
#include <memory>
#include <vector>

#include "framework/states/EGamestate.h"
#include "framework/states/GameSystem.h"
#include "platform/Ref.h"

namespace tovarn {

// One lifecycle interface of a scene system; false once the system's object is destroyed.
template <class I>
class SystemLink {
 public:
  SystemLink(GameSystem& system, I& facet) : owner_(system), facet_(&facet) {}
  explicit operator bool() const { return static_cast<bool>(owner_); }
  I* operator->() const { return owner_ ? facet_ : nullptr; }
  GameSystem* system() const { return owner_.Get(); }

 private:
  platform::Ref<GameSystem> owner_;
  I* facet_;
};

class GameState : public std::enable_shared_from_this<GameState> {
 public:
  GameState(EGamestate type, bool isRestarting, std::vector<EGamestate> additionalScreens,
            const std::vector<GameSystem*>& systems);

  // Sets StatesIncludingSubstates to [beginning..., the current contents..., end...].
  void ContactStates(const std::vector<GameState*>& statesInTheBegining, const std::vector<GameState*>& statesInTheEnd);
  void Activate();
  void Deactivate(bool ignoreCheck);
  void RunUpdate();
  void RunFixedUpdate();

  EGamestate Type;
  bool isRestarting;
  bool isInited = false;

  std::vector<platform::Ref<GameSystem>> Systems;  // in the order of the setup object's children
  std::vector<SystemLink<IIniting>> InitingSystem;
  std::vector<SystemLink<IDisposing>> DisposingSystem;
  std::vector<SystemLink<IUpdating>> setupedUpdateSystems;
  std::vector<SystemLink<IFixedUpdating>> setupedFixedUpdateSystem;
  // The lists actually run: empty until the state is first activated, and for one
  // frame after every activation.
  std::vector<SystemLink<IUpdating>> UpdateSystems;
  std::vector<SystemLink<IFixedUpdating>> FixedUpdateSystems;
  std::vector<GameState*> StatesIncludingSubstates;  // owned by the same machine
  std::vector<EGamestate> AdditionalScreens;

 private:
  void OpenScreens(GameState& entry);
  void PrepareUpdateLists(GameState& entry);
  static void Initialise(GameState& entry);
};

}  // namespace tovarn
