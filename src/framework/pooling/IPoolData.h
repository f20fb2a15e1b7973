#pragma once
// What an object pool is made from: a template, its size, its automatic return time and
// whether it survives scene loads.
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Prefab.h"
#include "platform/Resources.h"

namespace tovarn {

class IPoolData {
 public:
  virtual ~IPoolData() = default;
  virtual int Capacity() const = 0;
  virtual float PoolTime() const = 0;  // seconds; 0 or less: no automatic return
  virtual bool DontDestroy() const = 0;
  // A pool cannot be made without a template; Template() is only read when there is one.
  virtual bool HasTemplate() const = 0;
  virtual const platform::Prefab& Template() const = 0;
  // The component classes that every copy indexes.
  virtual const std::vector<std::type_index>& Components() const = 0;
};

// A pool asset, found in a resources folder.
class Pool : public platform::Asset, public IPoolData {
 public:
  int capacity = 0;
  float poolTime = 0;
  bool dontDestroy = false;
  const platform::Prefab* prefab = nullptr;
  std::vector<std::type_index> cachedComponents;

  int Capacity() const override { return capacity; }
  float PoolTime() const override { return poolTime; }
  bool DontDestroy() const override { return dontDestroy; }
  bool HasTemplate() const override { return prefab != nullptr; }
  const platform::Prefab& Template() const override;
  const std::vector<std::type_index>& Components() const override { return cachedComponents; }

  // Fills cachedComponents with the classes of all components of the template's root, read
  // from a copy that never wakes up in the running scene.
  void GetComponents();
};

// A pool made on demand by the code that spawns from it.
class PoolingData : public IPoolData {
 public:
  PoolingData(const platform::Prefab& prefab, int capacity, bool dontDestroy, float poolTime)
      : prefab_(&prefab), capacity_(capacity), dontDestroy_(dontDestroy), poolTime_(poolTime) {}

  int Capacity() const override { return capacity_; }
  float PoolTime() const override { return poolTime_; }
  bool DontDestroy() const override { return dontDestroy_; }
  bool HasTemplate() const override { return true; }
  const platform::Prefab& Template() const override { return *prefab_; }
  const std::vector<std::type_index>& Components() const override { return components_; }

 private:
  const platform::Prefab* prefab_;
  int capacity_;
  bool dontDestroy_;
  float poolTime_;
  std::vector<std::type_index> components_;
};

}  // namespace tovarn
