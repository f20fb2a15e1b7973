#pragma once
// PoolingSystem: per template, a queue of inactive copies handed out and taken back instead
// of being created and destroyed. Pools are keyed by the template's name; the tables are
// static and live for the whole run.
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/pooling/IPoolData.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace tovarn {

struct ObjectData {
  platform::Ref<platform::GameObject> gameObject;
  std::unordered_map<std::type_index, platform::Ref<platform::Component>> components;
  unsigned long long handOut = 0;  // counts the times the copy was handed out
};

class PoolingSystem {
 public:
  static constexpr int kDefaultBaseCapacity = 16;
  static inline int baseCapacity = kDefaultBaseCapacity;  // for pools whose own capacity is 0 or less

  // A capacity above 0 replaces baseCapacity; then every pool is created.
  static void Init(const std::vector<IPoolData*>& datas, int capacity);
  // Creates the pool unless one with the template's name exists; the first caller's settings win.
  static void InitPool(std::shared_ptr<IPoolData> data);
  static void InitPool(IPoolData& asset);  // for pool assets, which live for the whole run
  static void InitPool(const platform::Prefab& prefab, int count, bool dontDestroy, float poolBackTime);

  // A copy taken from the pool, active and without parent. A template without pool is an error.
  static platform::GameObject& GetObject(const platform::Prefab& prefab);
  // Takes a copy like GetObject and returns its indexed components of the given classes.
  template <class... T>
  static void GetComponent(const platform::Prefab& prefab, T*&... components) {
    ObjectData& data = GetData(prefab);
    ((components = Indexed<T>(data)), ...);
  }
  template <class T>
  static T* GetComponent(const platform::Prefab& prefab) {
    return Indexed<T>(GetData(prefab));
  }

  // Takes back a handed-out copy; anything else is ignored.
  static void Pool(platform::GameObject& object);
  // After `time` seconds of game time, Pool(object) if the object still exists.
  static void Pool(platform::GameObject& object, float time);
  static void PoolEverything(const std::string& templateName);
  // The free copies, then the handed-out ones.
  static std::vector<ObjectData> GetAllObjects(const platform::Prefab& prefab);
  // Returns every copy of the persistent pools and forgets the others.
  static void Clear();

  static bool HasPool(const std::string& templateName) { return poolDictionary.contains(templateName); }
  static size_t FreeCount(const std::string& templateName);
  static size_t BusyCount(const std::string& templateName);

  static inline std::unordered_map<std::string, std::shared_ptr<IPoolData>> dataDictionary;
  static inline std::unordered_map<std::string, platform::Ref<platform::GameObject>> objectGroupDictinary;
  static inline std::unordered_map<std::string, std::deque<ObjectData>> poolDictionary;
  static inline std::unordered_map<std::string, std::unordered_map<int, ObjectData>> busyDictionary;

 private:
  static void CreatePool(const IPoolData& data);
  static ObjectData MakeCopy(const IPoolData& data);
  static void ExtendPool(const std::string& templateName);
  static void PoolEnqueue(const std::string& templateName, ObjectData data);
  static ObjectData& GetData(const platform::Prefab& prefab);

  template <class T>
  static T* Indexed(const ObjectData& data) {
    auto found = data.components.find(typeid(T));
    if (found == data.components.end())
      throw std::out_of_range(std::string("The pool does not index the component class ") + typeid(T).name());
    return static_cast<T*>(found->second.Get());
  }
};

}  // namespace tovarn
