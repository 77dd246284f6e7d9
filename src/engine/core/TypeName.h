#pragma once
// Readable C++ type names ("ns::Type") for log texts.

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace engine
