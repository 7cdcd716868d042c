#pragma once

#include <string>
#include <typeinfo>
#include <vector>

inline namespace Platform {

/// The type's name as it is written in the source.
std::string TypeName(const std::type_info& type);

/// The type itself and all its public bases, each once.
std::vector<const std::type_info*> TypeAndBases(const std::type_info& type);

/// Converts a pointer to an object of `type` into a pointer to its `base`; null when that base is ambiguous.
void* CastToBase(void* object, const std::type_info& type, const std::type_info& base);

}
