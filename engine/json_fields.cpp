/*
 * Reads single fields from a parsed JSON object and throws a FieldError naming the field when it
 * is missing, of the wrong type or out of range. Each reader asks find() for the value and
 * requires it when there is no fallback, so a null result means that the fallback can be
 * dereferenced. The fallback itself is returned without a range check.
 */
#include "engine/json_fields.hpp"

#include <cmath>

#include "engine/reals.hpp"

namespace eng::json_fields {
namespace {

// The field, or null when it is absent and may be; a required field that is absent throws.
const nlohmann::json* find(const nlohmann::json& obj, std::string_view where, std::string_view key,
                           bool required) {
  if (!obj.is_object())
    throw FieldError((where.empty() ? std::string("the file") : std::string(where)) +
                     " must be an object");
  auto it = obj.find(std::string(key));
  // A field present with the value null counts as found, so the readers refuse it instead of using
  // the fallback.
  if (it != obj.end()) return &*it;
  if (required) throw FieldError(field_name(where, key) + " is missing");
  return nullptr;
}

std::string range_text(double lo, double hi) { return number_text(lo) + " to " + number_text(hi); }

}  // namespace

std::string field_name(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}

double real(const nlohmann::json& obj, std::string_view where, std::string_view key, double lo,
            double hi, std::optional<double> fallback) {
  const nlohmann::json* v = find(obj, where, key, !fallback);
  if (!v) return *fallback;
  // NAN marks a value that is not a number; both range comparisons are false for it, so isfinite()
  // has to refuse it.
  const double d = v->is_number() ? v->get<double>() : NAN;
  if (!std::isfinite(d) || d < lo || d > hi)
    throw FieldError(field_name(where, key) + " must be a number from " + range_text(lo, hi));
  return d;
}

int whole(const nlohmann::json& obj, std::string_view where, std::string_view key, int lo, int hi,
          std::optional<int> fallback) {
  const nlohmann::json* v = find(obj, where, key, !fallback);
  if (!v) return *fallback;
  std::optional<std::int64_t> n;
  if (v->is_number_unsigned()) {
    // Compared before the cast: with hi 100, 18446744073709551615 is dropped here, while cast
    // first it would wrap to -1 and could pass a negative lo.
    if (v->get<std::uint64_t>() <= static_cast<std::uint64_t>(hi))
      n = static_cast<std::int64_t>(v->get<std::uint64_t>());
  } else if (v->is_number_integer()) {
    n = v->get<std::int64_t>();
  }
  // A value such as 3.0 is stored as floating point, matches neither branch and leaves n empty.
  if (!n || *n < lo || *n > hi)
    throw FieldError(field_name(where, key) + " must be a whole number from " + std::to_string(lo) +
                     " to " + std::to_string(hi));
  return static_cast<int>(*n);
}

std::string text(const nlohmann::json& obj, std::string_view where, std::string_view key,
                 std::optional<std::string> fallback) {
  const nlohmann::json* v = find(obj, where, key, !fallback);
  if (!v) return *fallback;
  if (!v->is_string()) throw FieldError(field_name(where, key) + " must be text");
  return v->get<std::string>();
}

}  // namespace eng::json_fields
