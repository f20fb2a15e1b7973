/*
 * Turns the exception being handled into one log line that names the hook or listener and its
 * object.
 */
#include "platform/CallbackGuard.h"

#include <algorithm>
#include <exception>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

namespace platform {

namespace {
std::string CurrentExceptionText() {
  try {
    // Rethrows the current exception to learn its type; with none being handled, a bare throw
    // terminates the program.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}
}  // namespace

std::string DescribeObject(const Object& object) {
  // typeid on the dereferenced pointer yields the derived class, not Component.
  if (const auto* component = dynamic_cast<const Component*>(&object))
    return ClassName(typeid(*component)) + " on '" + component->name() + "'";
  if (const auto* gameObject = dynamic_cast<const GameObject*>(&object)) return "'" + gameObject->name + "'";
  return ClassName(typeid(object));
}

void CallbackGuard::ReportHook(const Component& component, std::string_view hook) {
  auto& reported = component.reportedHooks_;
  // A hook that fails every frame, such as Update, is logged only the first time for each
  // component.
  if (std::find(reported.begin(), reported.end(), hook) != reported.end()) return;
  reported.emplace_back(hook);
  Log::Error(std::string(hook) + " of " + DescribeObject(component) + " stopped: " + CurrentExceptionText());
}

// Keeps no record of earlier reports; CallHandler's flag does that.
void CallbackGuard::ReportHandler(std::string_view what, const Object* owner) {
  std::string line = std::string(what) + " listener";
  if (owner) line += " of " + DescribeObject(*owner);
  Log::Error(line + " stopped: " + CurrentExceptionText());
}

}  // namespace platform
