#pragma once
// CompositePanel: the base of the reward panels. Panels form a tree that follows the scene
// hierarchy (a panel's children are the panels placed directly under `childrenParent`). Asking a
// panel for its next panel shows it and its current child and hides the other children, depth
// first; a panel that has done its job asks the root for the next one, and a root with no child
// left raises OnTryActivateNextIfNoneLeft.
//
// A reward panel overrides Activate(), calls the base first, and when done calls
// getTopParent().ActivateNext(); one with nothing to offer calls PassTurn(). A panel whose own
// creation hook wires its buttons overrides Awake() without calling the base: its root's
// deactivation initialises it.
#include <vector>

#include "framework/events/Event.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
class Button;
}
namespace tovarn {
class GameData;
class PlayerData;
}  // namespace tovarn

namespace vendaloo {

class CompositePanel : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Transform> childrenParent;  // none: the panel's own transform
  bool addEventTriggerOnMain = false;                 // on a root: a tap anywhere asks for the next panel
  float delayRepeatInvokeIfCalledBeforeInitComplete = 0.2f;
  platform::Ref<platform::Button> NextBtn;

  std::vector<platform::Ref<CompositePanel>> childrenComposites;
  tovarn::Event<platform::Object*> OnActivate;                   // the sender
  tovarn::Event<platform::Object*> OnTryActivateNextIfNoneLeft;  // the sender
  platform::Ref<CompositePanel> parentComposite;
  int curActiveIndex = 0;
  bool isInit = false;
  bool initComplete = false;  // set at the first deactivation
  bool isNextAllowed = true;  // read on the root

  // The base creation hook: Init, then hide the next button.
  void Awake() override;

  void Init();
  void SetLocalHierarchy();
  void InsertTovarnData(tovarn::PlayerData& playerData, tovarn::GameData& game);
  void ActivateNext();
  virtual void Activate();
  void Deactivate();
  bool HasNext() const;
  void AddEventTrigger();

  // The root of the tree (itself when it has no parent).
  CompositePanel& getTopParent();
  bool isParent() const { return !parentComposite; }

 protected:
  // For a panel with nothing to offer: shown and gone in one frame, the root asked next frame.
  void PassTurn();

  platform::Ref<tovarn::PlayerData> _playerData;
  platform::Ref<tovarn::GameData> _game;
};

}  // namespace vendaloo
