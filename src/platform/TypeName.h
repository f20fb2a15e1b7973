#pragma once
// ClassName: the readable name of a class without its namespaces ("BallsPool"), for object
// names and log lines.
#include <string>
#include <typeinfo>

namespace platform {

std::string ClassName(const std::type_info& type);

}  // namespace platform
