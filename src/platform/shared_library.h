#pragma once
// A system library opened by its soname when first needed, rather than
// linked: what most sessions never use should cost a start nothing.
#include <dlfcn.h>

#include <type_traits>

// The library, opened once and never closed (its global state lives as long
// as the program); null when it is not installed.
inline void* OpenSharedLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

// Points `function` at the library's symbol of that name; false when there
// is none.
template <class Function>
bool FindSymbol(void* library, Function& function, const char* name) {
  static_assert(std::is_pointer_v<Function>);
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}
