/*
 * Reads the C++ ABI's type records to name a type, list its public bases and convert pointers up
 * to them. TypeAndBases starts a depth-first walk in which CollectTypeAndBases calls itself for
 * each base. CastToBase leaves the pointer arithmetic to the ABI's own upcast.
 */
#include "platform/core/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

// The language cannot list the bases of a class, but the compiler's run-time type records can. This is the only file
// that reads them.

inline namespace Platform {
namespace {

void CollectTypeAndBases(const std::type_info& type, std::vector<const std::type_info*>& found) {
  // A base reached along two paths, as in a diamond, is kept once and not walked again.
  if (std::any_of(found.begin(), found.end(), [&](const auto* known) { return *known == type; })) return;
  found.push_back(&type);
  // This record means a single public, non-virtual base, so no access check is needed.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    CollectTypeAndBases(*single->__base_type, found);
  } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    const abi::__base_class_type_info* bases = multiple->__base_info;
    for (unsigned i = 0; i < multiple->__base_count; ++i) {
      if (bases[i].__is_public_p()) CollectTypeAndBases(*bases[i].__base_type, found);
    }
  }
}

}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

std::vector<const std::type_info*> TypeAndBases(const std::type_info& type) {
  std::vector<const std::type_info*> found;
  CollectTypeAndBases(type, found);
  return found;
}

void* CastToBase(void* object, const std::type_info& type, const std::type_info& base) {
  if (type == base) return object;
  // The upcast adjusts the local `object` in place, since a base may lie at an offset; `base` must
  // be a class.
  return type.__do_upcast(static_cast<const abi::__class_type_info*>(&base), &object) ? object : nullptr;
}

}
