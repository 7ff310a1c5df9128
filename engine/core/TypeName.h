#pragma once
// TypeName<T>(): the full class name of T as text, namespaces joined with "."
// ("GameManager", "Game.GDPRScript"). Used in log lines and registries.

#include <string>
#include <typeinfo>

namespace vel {

// Demangles a type_info name and joins namespaces with ".".
std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}  // namespace vel
