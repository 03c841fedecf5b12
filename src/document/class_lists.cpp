#include "document/class_lists.h"

#include "core/rating_terms.h"
#include "document/main_form.h"

namespace {

// The group kind of a class name (the first entry of that name); empty when
// the name is not listed or has no kind (any regatta that is not cruising).
std::string GroupTypeOf(const TClassKinds& classes, const std::string& name) {
  for (size_t i = 0; i < classes.Names.size(); ++i)
    if (classes.Names[i] == name) return i < classes.GroupTypes.size() ? classes.GroupTypes[i] : std::string();
  return {};
}

}  // namespace

TClassKinds ClassKindsOf(const TMainForm& form) { return {form.ClassNames, form.ClassGroupTypes}; }

bool IsCommonGroupClass(const TClassKinds& classes, const std::string& name) {
  const std::string kind = GroupTypeOf(classes, name);
  return kind == COMMON_GROUP || kind == COMMONCALC_GROUP;
}

bool IsCommonEtGroupClass(const TClassKinds& classes, const std::string& name) {
  return GroupTypeOf(classes, name) == COMMON_GROUP;
}

bool IsCommonGroupClass(const TMainForm& form, const std::string& name) {
  return IsCommonGroupClass(ClassKindsOf(form), name);
}

bool IsCommonEtGroupClass(const TMainForm& form, const std::string& name) {
  return IsCommonEtGroupClass(ClassKindsOf(form), name);
}
