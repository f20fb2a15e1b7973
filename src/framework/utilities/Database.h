#pragma once
// Database<T>: a data asset holding a list of elements, with the editing operations of its
// editor. MasterList<T>: a named list inside a record. Both refuse writes outside the list.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace tovarn {

inline constexpr const char* kOutOfBoundsText = "Выход за границы!";

namespace detail {
template <class T>
const T* ElementAt(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index)];
}
template <class T>
void WriteAt(std::vector<T>& list, int index, std::optional<T> element) {
  if (index < 0 || index >= static_cast<int>(list.size()) || !element) {
    platform::Log::Error(kOutOfBoundsText);
    return;
  }
  list[static_cast<size_t>(index)] = std::move(*element);
}
}  // namespace detail

template <class T>
class Database : public platform::Asset {
 public:
  std::vector<T> elementsList;
  int currentIndex = 0;
  std::optional<T> currentElement;

  virtual std::vector<T>& GetElements() { return elementsList; }
  virtual T& AddElement() {
    elementsList.emplace_back();
    return *GoToIndex(static_cast<int>(elementsList.size()) - 1);
  }
  virtual T* GetNext() { return Step(1); }
  virtual T* GetPrev() { return Step(-1); }
  virtual T* GetCurrent() { return Current(); }
  virtual void ClearDatabase() {
    elementsList.clear();
    AddElement();
  }
  // Clamps the index to the list; an empty list has no element to go to and stays empty.
  virtual T* GoToIndex(int index) {
    if (elementsList.empty()) {
      currentIndex = 0;
      currentElement.reset();
      return nullptr;
    }
    currentIndex = std::clamp(index, 0, static_cast<int>(elementsList.size()) - 1);
    currentElement = elementsList[static_cast<size_t>(currentIndex)];
    return &elementsList[static_cast<size_t>(currentIndex)];
  }
  virtual T* GetRandomElement() {
    if (elementsList.empty()) return nullptr;
    return &elementsList[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(elementsList.size())))];
  }
  // Removes the current element and moves to the previous one, not below 0.
  virtual void RemoveCurrentElement() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(elementsList.size())) return;
    elementsList.erase(elementsList.begin() + currentIndex);
    currentIndex = std::max(0, currentIndex - 1);
    currentElement = Current() ? std::optional<T>(*Current()) : std::nullopt;
  }
  // No element outside the list.
  virtual const T* operator[](int index) const { return detail::ElementAt(elementsList, index); }
  // Writing outside the list, or writing no element, logs the error and changes nothing.
  virtual void Set(int index, std::optional<T> element) { detail::WriteAt(elementsList, index, std::move(element)); }
  int GetElementsCount() const { return static_cast<int>(elementsList.size()); }

 private:
  T* Current() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(elementsList.size())) return nullptr;
    return &elementsList[static_cast<size_t>(currentIndex)];
  }
  T* Step(int by) {
    if (elementsList.empty()) return nullptr;
    return GoToIndex(currentIndex + by);
  }
};

template <class T>
struct MasterList {
  std::string Name;
  std::vector<T> elementsList;

  virtual ~MasterList() = default;
  virtual const T* operator[](int index) const { return detail::ElementAt(elementsList, index); }
  virtual void Set(int index, std::optional<T> element) { detail::WriteAt(elementsList, index, std::move(element)); }

  template <class V>
  void Fields(V& v) {
    v("Name", Name);
    v("elementsList", elementsList);
  }
};

}  // namespace tovarn
