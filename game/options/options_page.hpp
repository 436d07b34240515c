#pragma once
// The options screen's pages beyond its first (the controls, the campaign): what each draws,
// what a tap on it does, the buttons it offers the focus, its way back, and what it does each
// frame. The screen shows one page at a time, by the page's number in its `page` field.
#include <vector>

#include "engine/world.hpp"

namespace game {

struct OptionsPage {
  void (*open)(eng::World&, eng::Entity&);  // from the first page: its state afresh
  void (*draw)(eng::World&, eng::Entity&);
  void (*tap)(eng::World&, eng::Entity&);
  void (*buttons)(eng::World&, eng::Entity&, std::vector<eng::FocusButton>&);
  void (*back)(eng::World&, eng::Entity&);  // a step back, to the first page at the last
  void (*update)(eng::World&, eng::Entity&);
};

// The page shown: 0 the first, 1 the controls, 2 the campaign.
inline constexpr const char* kOptionsPageField = "page";
enum class OptionsPageId { First, Controls, Campaign };
inline double& options_page(eng::Entity& options) {
  return options.num(eng::field_key(kOptionsPageField));
}
inline void show_options_page(eng::Entity& options, OptionsPageId page) {
  options_page(options) = static_cast<double>(page);
}

}  // namespace game
