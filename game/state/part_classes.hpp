#pragma once
#include <string>
#include <string_view>

namespace game {

// The class letters of a hull or turret, as a set of the classes A, B and C; the empty set is
// no part at all ("None" in the save file). A hull's highest letter is its class; a turret's
// letters name the hull classes that can carry it.
class Classes {
 public:
  constexpr Classes() = default;
  static constexpr Classes A() { return Classes(1); }
  static constexpr Classes B() { return Classes(2); }
  static constexpr Classes C() { return Classes(4); }

  constexpr Classes operator|(Classes o) const { return Classes(bits_ | o.bits_); }
  [[nodiscard]] constexpr bool has(Classes o) const {
    return o.bits_ != 0 && (bits_ & o.bits_) == o.bits_;
  }
  [[nodiscard]] constexpr bool none() const { return bits_ == 0; }
  // The highest class of the set (a hull's own class); the empty set for none.
  [[nodiscard]] constexpr Classes highest() const {
    for (unsigned bit = 4; bit != 0; bit >>= 1)
      if ((bits_ & bit) != 0) return Classes(bit);
    return {};
  }
  friend constexpr bool operator==(Classes, Classes) = default;

 private:
  constexpr explicit Classes(unsigned bits) : bits_(bits) {}
  unsigned bits_ = 0;
};

inline constexpr Classes kClassA = Classes::A();
inline constexpr Classes kClassAB = Classes::A() | Classes::B();
inline constexpr Classes kClassABC = Classes::A() | Classes::B() | Classes::C();
inline constexpr Classes kClassBC = Classes::B() | Classes::C();
inline constexpr Classes kClassC = Classes::C();

// A hull and a turret fit together when the turret's letters hold the hull's class; no part on
// either side fits everything.
constexpr bool hull_carries(Classes hull, Classes turret) {
  return hull.none() || turret.none() || turret.has(hull.highest());
}

// As the save file writes them: the letters in order ("AB"), "None" for none.
std::string classes_text(Classes c);
// The save file's text: "None", or letters A, B and C each at most once in any order. Any other
// text (a hand-edited save) is read as no letters, which fits every part.
Classes classes_from_text(std::string_view text);

}  // namespace game
