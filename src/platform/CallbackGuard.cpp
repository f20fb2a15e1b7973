#include "platform/CallbackGuard.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

namespace {
std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
  // The class alone reads best in a log line; namespaces are noise there.
  const size_t cut = text.rfind("::", text.find('<'));
  return cut == std::string::npos ? text : text.substr(cut + 2);
}

std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}
}  // namespace

std::string DescribeObject(const Object& object) {
  if (const auto* component = dynamic_cast<const Component*>(&object))
    return ClassName(typeid(*component)) + " on '" + component->name() + "'";
  if (const auto* gameObject = dynamic_cast<const GameObject*>(&object)) return "'" + gameObject->name + "'";
  return ClassName(typeid(object));
}

void CallbackGuard::ReportHook(const Component& component, std::string_view hook) {
  auto& reported = component.reportedHooks_;
  if (std::find(reported.begin(), reported.end(), hook) != reported.end()) return;
  reported.emplace_back(hook);
  Log::Error(std::string(hook) + " of " + DescribeObject(component) + " stopped: " + CurrentExceptionText());
}

void CallbackGuard::ReportHandler(std::string_view what, const Object* owner) {
  std::string line = std::string(what) + " listener";
  if (owner) line += " of " + DescribeObject(*owner);
  Log::Error(line + " stopped: " + CurrentExceptionText());
}

}  // namespace platform
