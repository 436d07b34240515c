#pragma once
// Reading the fields of the asset files (scenes, the sprite list) so that a missing or wrong
// field is refused with its name, and no number outside what the game can use gets through.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng::json_fields {

// Thrown with a message naming the field ("placed[3].x must be a number from ... to ...").
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `where` names the object holding the field ("" for the file's top level, "placed[3]").
std::string field_name(std::string_view where, std::string_view key);

// A finite number from `lo` to `hi`; `fallback` when the field is absent (required without one).
double real(const nlohmann::json& obj, std::string_view where, std::string_view key, double lo,
            double hi, std::optional<double> fallback = std::nullopt);
// A whole number written as one (no fraction, no exponent) from `lo` to `hi`.
int whole(const nlohmann::json& obj, std::string_view where, std::string_view key, int lo, int hi,
          std::optional<int> fallback = std::nullopt);
std::string text(const nlohmann::json& obj, std::string_view where, std::string_view key,
                 std::optional<std::string> fallback = std::nullopt);

}  // namespace eng::json_fields
