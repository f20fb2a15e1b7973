#pragma once
// Game systems and their lifecycle interfaces. A system is a component on a child object
// of a state's setup object; the state calls the interfaces it implements.
#include "framework/injection/InjectionFields.h"
#include "platform/Component.h"

namespace tovarn {

class PlayerData;
class GameConfig;
class GameData;

class IGameSystem {
 public:
  virtual ~IGameSystem() = default;
};

class IIniting : public virtual IGameSystem {
 public:
  virtual void OnInit() = 0;
};

class IUpdating : public virtual IGameSystem {
 public:
  virtual void OnUpdate() = 0;
};

class IFixedUpdating : public virtual IGameSystem {
 public:
  virtual void OnFixedUpdate() = 0;
};

class IDisposing : public virtual IGameSystem {
 public:
  virtual void OnDispose() = 0;
};

class GameSystem : public platform::Component, public virtual IGameSystem, public IInjectable {
 public:
  // Subclasses with injectable fields of their own extend this and call it first.
  void RegisterInjections(InjectionFields& fields) override;

 protected:
  // Filled by injection before the first OnInit; shared by every system of the scene load.
  PlayerData* player = nullptr;
  GameConfig* config = nullptr;
  GameData* game = nullptr;
};

}  // namespace tovarn
