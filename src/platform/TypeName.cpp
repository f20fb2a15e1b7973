/*
 * Demangles a type's runtime name and cuts off its leading namespaces, keeping the raw name when
 * demangling fails.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  const std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
  // The namespaces are noise here; template arguments keep theirs.
  const size_t cut = text.rfind("::", text.find('<'));
  // "a::B<c::D>" becomes "B<c::D>"; without a '<', find gives npos and the search covers the whole
  // text.
  return cut == std::string::npos ? text : text.substr(cut + 2);
}

}  // namespace platform
