#include "game/battle/run_summary.hpp"

#include <algorithm>
#include <array>

#include "engine/reals.hpp"
#include "game/battle/touch_keys.hpp"
#include "game/services/services_entity.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/ui/text_wrap.hpp"

namespace game {
namespace {

using eng::World;

// The supply shop's cheapest tile (40 machine-gun rounds): funds below it buy nothing there.
constexpr double kCheapestSupply = 100;

// As wide as the tip's longest words need in two lines, and no wider than a 4:3 screen; rows
// stand this far apart, the tip's lines this far, at the GUI's own text size.
constexpr double kHalfWidth = 300, kPadding = 24, kRowPitch = 30, kTipPitch = 28;
// A character of the tip's font, on average over a line.
constexpr double kTipCharWidth = 12.4;
// Darker than the banners' own panels: the battle and the on-screen keys go on under it.
constexpr double kSummaryAlpha = 0.88;
constexpr eng::Color kTipColour{255, 230, 140};

struct Figure {
  const char* label;
  const char* icon;  // null: none
  double value;
  bool earned;  // shown as a gain, "+ 130"
};

}  // namespace

LossTip choose_loss_tip(World& w) {
  const Campaign& c = campaign(w);
  const RunCounts& run = c.this_run;
  if (!eng::real_ge(c.funds, kCheapestSupply) && video_loaded(w)) return LossTip::FreeVideo;
  if (run.trucks_called == 0 && c.trucks > 0) return LossTip::Truck;
  if (run.armor_to_soldiers * 2 > run.armor_lost || run.mg_shots == 0) return LossTip::MachineGun;
  return LossTip::Shop;
}

std::string loss_tip_text(World& w, LossTip tip) {
  switch (tip) {
    case LossTip::FreeVideo:
      return "Short of funds? The market's free video pays war funds.";
    case LossTip::Truck:
      return (w.input().keyboard_in_use() ? action_key_name(w, Action::Truck)
                                          : std::string("The truck key")) +
             " calls a supply truck: it brings crates of shells, fuel and armor.";
    case LossTip::MachineGun:
      return "The machine gun is for soldiers.";
    case LossTip::Shop:
      break;
  }
  return "Armor and supplies are sold in the supply shop.";
}

void draw_run_summary(World& w, double x, double top, const std::string& tip) {
  const Campaign& c = campaign(w);
  const RunCounts& run = c.this_run;
  const std::array<Figure, 4> figures{{
      {"Score", nullptr, c.score, false},
      {"Enemies destroyed", nullptr, run.destroyed, false},
      {"War funds earned", sWarFunds, run.funds_earned, true},
      {"Stars earned", sStar, run.stars_earned, true},
  }};
  const double k = text_scale(state(w).options);
  const double half = kHalfWidth * k, inner = half - kPadding * k, gap = kPadding * k / 2;
  // Panel and text grow together, so the tip keeps its characters per line at any text size.
  const std::string lines =
      wrap_words(tip, static_cast<std::size_t>(2 * inner / (kTipCharWidth * k)));
  const double tip_lines =
      tip.empty() ? 0 : 1 + static_cast<double>(std::count(lines.begin(), lines.end(), '\n'));
  const double tip_top = top + gap + kRowPitch * k * static_cast<double>(figures.size()) + gap;
  const double bottom = tip.empty() ? tip_top : tip_top + tip_lines * kTipPitch * k + gap;
  eng::Canvas& g = w.canvas();
  g.round_rect({x - half, top, x + half, bottom}, 16, eng::kBlack, kSummaryAlpha, false);
  double y = top + gap + kRowPitch * k / 2;
  for (const Figure& f : figures) {
    double label_x = x - inner;
    if (f.icon) {
      g.sprite({w.sprite(f.icon), 0, {label_x + 12, y}});
      label_x += 32;
    }
    g.text({label_x, y}, f.label,
           {eng::Font::F1, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
    g.text({x + inner, y}, (f.earned ? "+ " : "") + eng::number_text(f.value),
           {eng::Font::F0, f.earned ? eng::kGreen : eng::kYellow, 1, eng::HAlign::Right,
            eng::VAlign::Middle});
    y += kRowPitch * k;
  }
  if (tip.empty()) return;
  // A faint rule between the figures and the tip.
  const double rule_y = tip_top - gap / 2;
  g.line({x - inner, rule_y}, {x + inner, rule_y}, 1, eng::kWhite, 0.3);
  g.text({x, tip_top}, lines,
         {eng::Font::F2, kTipColour, 1, eng::HAlign::Center, eng::VAlign::Top});
}

}  // namespace game
