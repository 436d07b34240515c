/*
 * Fills an entity's field list from its kind's declarations and finds values by hashed name.
 */
#include "engine/fields.hpp"

namespace eng {

void FieldStore::reset(const std::vector<FieldDecl>& decls) {
  values_.clear();
  values_.reserve(decls.size());
  for (const auto& d : decls) values_.emplace_back(field_key(d.name), d.initial);
}

FieldValue* FieldStore::find(FieldKey key) {
  // If two keys are equal, the first declared wins.
  for (auto& [k, v] : values_) {
    if (k == key) return &v;
  }
  return nullptr;
}

const FieldValue* FieldStore::find(FieldKey key) const {
  return const_cast<FieldStore*>(this)->find(key);
}

}  // namespace eng
