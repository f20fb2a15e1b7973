/*
 * Moves copies of templates between two tables: poolDictionary queues the free ones and
 * busyDictionary holds the handed-out ones by instance ID. GetData takes an entry from the first
 * to the second, and Pool brings it back. Both tables are keyed by the template's name, so a copy
 * must keep its name while it is out. InitPool has to run for a template before its first
 * hand-out. Timed returns wait in routines and then end in Pool as well.
 */
#include "framework/pooling/PoolingSystem.h"

#include "framework/states/RoutineHost.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Routine.h"

namespace tovarn {

namespace {

platform::Routine ReturnLater(platform::Ref<platform::GameObject> object, float time) {
  co_await platform::WaitSeconds(time);
  if (object) PoolingSystem::Pool(*object);
}

// The automatic return belongs to one hand-out: a copy returned early and handed out again
// must not be taken back by the timer of its earlier use.
platform::Routine ReturnHandOutLater(std::string templateName, int instanceId, unsigned long long handOut, float time) {
  co_await platform::WaitSeconds(time);
  // The tables are searched afresh after the wait, because an early return or Clear may have
  // removed the entry meanwhile.
  auto busy = PoolingSystem::busyDictionary.find(templateName);
  if (busy == PoolingSystem::busyDictionary.end()) co_return;
  auto entry = busy->second.find(instanceId);
  // A copy taken with handOut 1, returned early and taken again carries 2, so the first timer sees
  // 2 against its 1 and ends.
  if (entry == busy->second.end() || entry->second.handOut != handOut || !entry->second.gameObject) co_return;
  PoolingSystem::Pool(*entry->second.gameObject);
}

}  // namespace

void PoolingSystem::Init(const std::vector<IPoolData*>& datas, int capacity) {
  if (capacity > 0) baseCapacity = capacity;
  for (IPoolData* data : datas)
    if (data) InitPool(*data);
}

void PoolingSystem::InitPool(std::shared_ptr<IPoolData> data) {
  // This check comes before any use of Template(), which throws for a pool asset without prefab.
  if (!data->HasTemplate()) {
    const auto* asset = dynamic_cast<const platform::Asset*>(data.get());
    platform::Log::Error("Pool asset \"" + (asset ? asset->name : std::string()) +
                         "\" has no template (field prefab); no pool is made for it");
    return;
  }
  const std::string& name = data->Template().name();
  if (dataDictionary.contains(name)) return;
  // The settings are registered before CreatePool runs, since ExtendPool reads them back from
  // dataDictionary by name.
  dataDictionary.emplace(name, data);
  CreatePool(*data);
}

void PoolingSystem::InitPool(IPoolData& asset) {
  // Sharing with an empty owner gives a pointer that never deletes the asset, so the asset must
  // outlive its entry in dataDictionary.
  InitPool(std::shared_ptr<IPoolData>(std::shared_ptr<void>(), &asset));
}

void PoolingSystem::InitPool(const platform::Prefab& prefab, int count, bool dontDestroy, float poolBackTime) {
  if (dataDictionary.contains(prefab.name())) return;
  InitPool(std::make_shared<PoolingData>(prefab, count, dontDestroy, poolBackTime));
}

void PoolingSystem::CreatePool(const IPoolData& data) {
  const std::string name = data.Template().name();
  if (poolDictionary.contains(name)) {
    platform::Log::Warning("Key: " + name + " was already added!");
    return;
  }
  // A pool with capacity 0 gets baseCapacity copies, 16 unless Init changed it.
  const int capacity = data.Capacity() > 0 ? data.Capacity() : baseCapacity;
  // The queue and the group are both stored before the first ExtendPool, because PoolEnqueue looks
  // them up by name.
  poolDictionary.emplace(name, std::deque<ObjectData>());
  platform::GameObject& group = platform::CreateGameObject("[POOL] " + name + " group");
  if (data.DontDestroy()) platform::DontDestroyOnLoad(group);
  objectGroupDictinary[name] = platform::Ref<platform::GameObject>(group);
  for (int i = 0; i < capacity; ++i) ExtendPool(name);
}

ObjectData PoolingSystem::MakeCopy(const IPoolData& data) {
  platform::GameObject& copy = platform::Instantiate(data.Template());
  if (data.DontDestroy()) platform::DontDestroyOnLoad(copy);
  // The name is the pool's key: Pool() finds the copy's pool by it.
  copy.name = data.Template().name();
  ObjectData result;
  result.gameObject = platform::Ref<platform::GameObject>(copy);
  // Classes are compared exactly, so a component derived from a listed class is not indexed under
  // it; of several components of one class the first is kept.
  for (const std::type_index& componentClass : data.Components())
    for (const auto& component : copy.components())
      if (std::type_index(typeid(*component)) == componentClass) {
        result.components[componentClass] = platform::Ref<platform::Component>(component.get());
        break;
      }
  return result;
}

void PoolingSystem::ExtendPool(const std::string& templateName) {
  PoolEnqueue(templateName, MakeCopy(*dataDictionary.at(templateName)));
}

void PoolingSystem::PoolEnqueue(const std::string& templateName, ObjectData data) {
  platform::GameObject& copy = *data.gameObject;
  // Without a live group the copy is still queued, just not moved under a new parent.
  if (auto& group = objectGroupDictinary[templateName]) copy.transform().SetParent(&group->transform());
  poolDictionary.at(templateName).push_back(std::move(data));
  copy.SetActive(false);
}

ObjectData& PoolingSystem::GetData(const platform::Prefab& prefab) {
  const std::string& name = prefab.name();
  auto pool = poolDictionary.find(name);
  if (pool == poolDictionary.end()) throw std::out_of_range("No pool was created for " + name);
  // Capacity is a starting size, not a limit: with 16 copies all handed out, the 17th request
  // builds one more.
  if (pool->second.empty()) ExtendPool(name);
  ObjectData data = std::move(pool->second.front());
  pool->second.pop_front();
  const IPoolData& poolData = *dataDictionary.at(name);
  // A copy destroyed by other code while free is replaced, under the pool's name.
  if (!data.gameObject) data = MakeCopy(poolData);

  platform::GameObject& copy = *data.gameObject;
  const int id = copy.GetInstanceID();
  ObjectData& busy = busyDictionary[name][id] = std::move(data);
  // The count travels with the entry back into the queue, so it reads 1, 2, 3 over successive uses
  // of one copy.
  ++busy.handOut;
  if (poolData.PoolTime() > 0) RoutineHost::Run(ReturnHandOutLater(name, id, busy.handOut, poolData.PoolTime()));
  copy.transform().SetParent(nullptr);
  copy.SetActive(true);
  // The reference points into busyDictionary and holds until that entry is erased; adding other
  // entries does not move it.
  return busy;
}

platform::GameObject& PoolingSystem::GetObject(const platform::Prefab& prefab) { return *GetData(prefab).gameObject; }

void PoolingSystem::Pool(platform::GameObject& object) {
  auto busy = busyDictionary.find(object.name);
  if (busy == busyDictionary.end()) return;
  auto entry = busy->second.find(object.GetInstanceID());
  if (entry == busy->second.end()) return;
  // The entry leaves the busy table before PoolEnqueue deactivates the copy, so a nested or
  // repeated Pool call for it finds nothing and returns.
  ObjectData data = std::move(entry->second);
  busy->second.erase(entry);
  if (!data.gameObject || !poolDictionary.contains(object.name)) return;
  PoolEnqueue(object.name, std::move(data));
}

void PoolingSystem::Pool(platform::GameObject& object, float time) {
  RoutineHost::Run(ReturnLater(platform::Ref<platform::GameObject>(object), time));
}

void PoolingSystem::PoolEverything(const std::string& templateName) {
  auto busy = busyDictionary.find(templateName);
  if (busy == busyDictionary.end()) return;
  // The references are collected first because Pool erases from the very map that would be
  // iterated.
  std::vector<platform::Ref<platform::GameObject>> handedOut;
  for (auto& [id, data] : busy->second) handedOut.push_back(data.gameObject);
  for (auto& object : handedOut)
    if (object) Pool(*object);
  // Copies destroyed while handed out leave nothing behind.
  busy->second.clear();
}

std::vector<ObjectData> PoolingSystem::GetAllObjects(const platform::Prefab& prefab) {
  std::vector<ObjectData> all;
  if (auto pool = poolDictionary.find(prefab.name()); pool != poolDictionary.end())
    all.insert(all.end(), pool->second.begin(), pool->second.end());
  if (auto busy = busyDictionary.find(prefab.name()); busy != busyDictionary.end())
    for (const auto& [id, data] : busy->second) all.push_back(data);
  return all;
}

void PoolingSystem::Clear() {
  // Names are copied out first, as the loop below erases from dataDictionary.
  std::vector<std::string> names;
  for (const auto& [name, data] : dataDictionary) names.push_back(name);
  for (const std::string& name : names) {
    if (dataDictionary.at(name)->DontDestroy()) {
      PoolEverything(name);
      continue;
    }
    // After this the template needs InitPool again before its next hand-out.
    poolDictionary.erase(name);
    dataDictionary.erase(name);
    objectGroupDictinary.erase(name);
  }
  // Persistent pools have emptied their busy entries by now; this drops the others, so a later
  // Pool call on such a copy is ignored.
  busyDictionary.clear();
}

size_t PoolingSystem::FreeCount(const std::string& templateName) {
  auto pool = poolDictionary.find(templateName);
  return pool == poolDictionary.end() ? 0 : pool->second.size();
}

size_t PoolingSystem::BusyCount(const std::string& templateName) {
  auto busy = busyDictionary.find(templateName);
  return busy == busyDictionary.end() ? 0 : busy->second.size();
}

}  // namespace tovarn
