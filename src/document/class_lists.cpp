#include "document/class_lists.h"

#include "core/rating_terms.h"
#include "document/main_form.h"

namespace {

// The group kind of a class name (the first entry of that name); empty when
// the name is not listed or has no kind (any regatta that is not cruising).
std::string GroupTypeOf(const TMainForm& form, const std::string& name) {
  const auto& names = form.ClassNames;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return i < form.ClassGroupTypes.size() ? form.ClassGroupTypes[i] : std::string();
  return {};
}

}  // namespace

bool IsCommonGroupClass(const TMainForm& form, const std::string& name) {
  const std::string kind = GroupTypeOf(form, name);
  return kind == COMMON_GROUP || kind == COMMONCALC_GROUP;
}

bool IsCommonEtGroupClass(const TMainForm& form, const std::string& name) {
  return GroupTypeOf(form, name) == COMMON_GROUP;
}
