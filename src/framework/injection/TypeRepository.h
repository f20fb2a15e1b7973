#pragma once
// TypeRepository<T>: one value of type T per class.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace tovarn {

template <class T>
class TypeRepository {
 public:
  TypeRepository() = default;
  explicit TypeRepository(std::unordered_map<std::type_index, T> dataBase) : dataBase_(std::move(dataBase)) {}

  // The value stored under U, as U where T can be cast to it; an absent class is an error.
  template <class U>
  decltype(auto) Get() const {
    const T& value = Find<U>();
    if constexpr (std::is_pointer_v<T>) {
      return dynamic_cast<U*>(value);
    } else if constexpr (requires { std::dynamic_pointer_cast<U>(value); }) {
      return std::dynamic_pointer_cast<U>(value);
    } else if constexpr (std::is_base_of_v<T, U>) {
      return static_cast<const U&>(value);
    } else {
      return value;
    }
  }
  template <class U>
  bool HasType() const {
    return dataBase_.contains(typeid(U));
  }
  // Stores `data` only if U is absent.
  template <class U>
  void TryCreateData(T data) {
    dataBase_.try_emplace(typeid(U), std::move(data));
  }
  // Replaces the value only if U is present.
  template <class U>
  void OverrideData(T data) {
    auto found = dataBase_.find(typeid(U));
    if (found != dataBase_.end()) found->second = std::move(data);
  }
  template <class U>
  void Remove(const T& /*data*/) {
    dataBase_.erase(typeid(U));
  }

  const std::unordered_map<std::type_index, T>& dataBase() const { return dataBase_; }

 private:
  template <class U>
  const T& Find() const {
    auto found = dataBase_.find(typeid(U));
    if (found == dataBase_.end()) throw std::out_of_range(std::string("No entry for class ") + typeid(U).name());
    return found->second;
  }

  std::unordered_map<std::type_index, T> dataBase_;
};

}  // namespace tovarn
