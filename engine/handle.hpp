#pragma once
#include <cstdint>

namespace eng {

// Reference to an entity: slot plus generation, so a handle to a removed entity is detected
// on use instead of reaching whatever took its slot.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a live entity
  [[nodiscard]] bool null() const { return generation == 0; }
  friend bool operator==(Handle, Handle) = default;
};

}  // namespace eng
