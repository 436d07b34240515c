/*
 * Registers, opens and draws a modal panel that lists the stored runs. Registration ties the keys,
 * the taps and the focus button to one closing routine, and opening the screen just creates the
 * entity that carries these handlers. The entity keeps no state of its own: each draw asks the
 * local services for the board, so the panel shows what they hold at that moment. The layout is
 * fixed in GUI units, and the tap test uses the same constants as the drawing.
 */
#include "game/services/board_screen.hpp"

#include <string>

#include "engine/reals.hpp"
#include "game/services/local_services.hpp"
#include "game/services/overlay_screen.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/controls.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/panel_look.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Font;
using eng::HAlign;
using eng::TextStyle;
using eng::VAlign;
using eng::World;

// GUI units.
constexpr eng::Rect kPanel{200, 56, 1080, 664};
constexpr eng::Vec2 kCross{1044, 92};
constexpr double kCrossRadius = 18;
constexpr eng::Vec2 kCloseButton{640, 620};
// The 128 by 64 box centred on kCloseButton. Taps and focus use this box while the sprite and
// label use the point, so the two must move together.
constexpr eng::Rect kCloseRect{576, 588, 704, 652};
// Row i is centred on 202 + 37 * i: the tenth row sits at 535 and its highlight ends at 552, which
// leaves room for the note at 574 and the button from 588.
constexpr double kHeaderY = 166, kFirstRowY = 202, kRowStep = 37;
constexpr double kRankX = 278, kScoreX = 446, kLevelX = 516, kTankX = 572, kDateX = 1044;
// Beyond this a hand-edited title would run into the date.
constexpr std::size_t kTankChars = 36;

void close_board(World& w, Entity& self) {
  w.audio().play(sndButtonPress, false);
  w.remove(self);
}

void board_tap(World& w, Entity& self) {
  const eng::Vec2 p = w.tap_point_gui();
  if (kCloseRect.contains(p) || on_close_cross(p, kCross, kCrossRadius)) close_board(w, self);
}

TextStyle cell(Font f, eng::Color c, HAlign h) { return {f, c, 1, h, VAlign::Middle}; }

// The limit applies to the joined text, so a long hull title can push the turret's out. A text of
// 40 characters keeps its first 33 and gets three dots, 36 in all; one of exactly 36 stays whole.
std::string tank_text(const BoardRun& r) {
  std::string t = r.hull + " / " + r.turret;
  if (t.size() > kTankChars) t = t.substr(0, kTankChars - 3) + "...";
  return t;
}

// `rank` counts from 0 and is printed one higher. The highlight is drawn before the cells so that
// the text lies over it; at 34 units high it leaves 3 between neighbouring rows.
void draw_row(eng::Canvas& g, std::size_t rank, const BoardRun& r, bool newest) {
  const double y = kFirstRowY + kRowStep * static_cast<double>(rank);
  const eng::Color c = newest ? eng::kYellow : eng::kWhite;
  if (newest) {
    g.round_rect({kPanel.left + 16, y - 17, kPanel.right - 16, y + 17}, 8, eng::kGreen, 0.2, false);
    g.text({kPanel.left + 24, y}, "NEW", cell(Font::F2, eng::kGreen, HAlign::Left));
  }
  g.text({kRankX, y}, std::to_string(rank + 1), cell(Font::F3, c, HAlign::Center));
  g.text({kScoreX, y}, eng::number_text(r.score), cell(Font::F3, c, HAlign::Right));
  g.text({kLevelX, y}, eng::number_text(r.level), cell(Font::F3, c, HAlign::Center));
  g.text({kTankX, y}, tank_text(r), cell(Font::F3, c, HAlign::Left));
  g.text({kDateX, y}, r.date, cell(Font::F3, c, HAlign::Right));
}

void board_draw(World& w, Entity&) {
  eng::Canvas& g = w.canvas();
  dim_screen(g, 0.5);
  g.round_rect(kPanel, 32, eng::kBlack, kPanelAlpha, false);
  g.sprite({w.sprite(sLeaderboard), 0, {476, 96}, 0.6, 0.6});
  g.text({640, 96}, "LEADERBOARD", eng::centred(Font::F0, eng::kYellow));
  draw_close_cross(g, kCross, kCrossRadius);
  // With no local services the list is left out, but the panel and its close button are still
  // drawn.
  LocalServices* local = local_services(w);
  if (local) {
    const Board& board = local->board();
    g.text({640, 128}, "Best runs of " + local->profile(), eng::centred(Font::F2, eng::kWhite));
    if (board.runs.empty()) {
      g.text({640, 370},
             "No runs on the board yet.\nScore in battle and your run will be kept here.",
             eng::centred(Font::F3, eng::kWhite));
    } else {
      const eng::Color head = eng::kSilver;
      g.text({kRankX, kHeaderY}, "RANK", cell(Font::F2, head, HAlign::Center));
      g.text({kScoreX, kHeaderY}, "SCORE", cell(Font::F2, head, HAlign::Right));
      g.text({kLevelX, kHeaderY}, "LEVEL", cell(Font::F2, head, HAlign::Center));
      g.text({kTankX, kHeaderY}, "TANK", cell(Font::F2, head, HAlign::Left));
      g.text({kDateX, kHeaderY}, "DATE", cell(Font::F2, head, HAlign::Right));
      // The test against 0 matters: a run read without its number gets 0, and `newest` is 0 while
      // no run has been submitted, so without it such runs would all be marked as new.
      for (std::size_t i = 0; i < board.runs.size(); ++i)
        draw_row(g, i, board.runs[i],
                 board.newest != 0 && eng::real_eq(board.runs[i].number, board.newest));
    }
    if (const auto& off = local->latest_off_board()) {
      g.text({640, 574},
             "Your last run, " + eng::number_text(off->score) + " at level " +
                 eng::number_text(off->level) + ", is not in the best ten.",
             eng::centred(Font::F2, eng::kSilver));
    }
  }
  g.sprite({w.sprite("s128x64"), 0, kCloseButton});
  g.text(kCloseButton, "CLOSE", eng::centred(Font::F0, eng::kBlack));
}

}  // namespace

void register_board_screen(World& w) {
  // The controller's B and the pause key close it too. The reel takes neither: a press meant
  // for the machine gun or the pause must not forfeit a reward.
  w.define(overlay_screen_kind(oBoard, close_board)
               .on_key_pressed(nav::kBack, close_board)
               .on_key_pressed(act(Action::Pause), close_board)
               .on_focus([](World&, Entity&, std::vector<eng::FocusButton>& out) {
                 out.push_back({kCloseRect, 0, true});
               })
               .on_tap_anywhere(board_tap)
               .on_gui_draw(board_draw));
}

void open_board_screen(World& w) { w.create(oBoard, eng::kGuiWidth / 2, eng::kGuiHeight / 2); }

bool board_screen_open(World& w) { return w.exists(oBoard); }

}  // namespace game
