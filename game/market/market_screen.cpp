/*
 * Draws the tank catalogue and acts on its taps. The page in view is held in the header entity's
 * "page" field: the page arrows write it, and the header, cards and slot buttons read it afresh
 * when they draw or are tapped, so nothing else needs telling when it changes. A card and its slot
 * button share one role, which slot_of turns into a column and a row, and id_at, given the page,
 * into a part's id. Choosing a part changes the campaign, from which the cards' marks and the
 * starting focus are worked out anew.
 */
#include "game/market/market_screen.hpp"

#include <optional>
#include <string>

#include "engine/reals.hpp"
#include "game/market/market_draw.hpp"
#include "game/market/market_roles.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/state/roles.hpp"
#include "game/ui/focus_buttons.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Vec2;
using eng::World;
using namespace eng::literals;

constexpr double kPageDotsX = 1208;

// Page 0 stands in when the scene has no header, so that cards and buttons still have a page to
// look up.
double page_of_header(World& w) {
  const Entity* header = w.first(oBuyGui);
  return header ? header->num("page"_f) : 0;
}

// Which catalogue slot a card, or its slot button, stands for: its column and whether it is in
// the hull row.
struct Slot {
  int column;
  bool hull;
};
// Relies on SlotRole listing the six card roles first, hull row before turret row: TurretMiddle is
// 4, so column 4 % 3 = 1 and not in the hull row. BEGIN, the tab labels and an entity without a
// role give nullopt.
std::optional<Slot> slot_of(const Entity& e) {
  const auto role = role_of<SlotRole>(e);
  if (!role || static_cast<int>(*role) >= kCardRoles) return std::nullopt;
  const int index = static_cast<int>(*role);
  return Slot{index % 3, index < 3};
}

// ---- Header ----

// What a player building a tank does next, in order, the step in hand lit; and once, what the
// class letters mean. In the room right of the current tank's picture.
void build_guide_draw(World& w) {
  eng::Canvas& g = w.canvas();
  constexpr double kLeft = 700, kRight = 1272;
  g.round_rect({kLeft, 8, kRight, 128}, 16, eng::kBlack, 0.5, false);
  const auto left = [](eng::Color c) {
    return eng::TextStyle{eng::Font::F2, c, 1, eng::HAlign::Left, eng::VAlign::Middle};
  };
  const BuildStep step = build_step(w);
  if (step != BuildStep::Done) {
    // Large text takes the steps' short names, to keep them in the panel.
    struct Shown {
      BuildStep step;
      const char* text;
      const char* short_text;
      double x, short_x;
    };
    constexpr Shown kSteps[] = {
        {BuildStep::Body, "1 Choose a body", "1 Body", kLeft + 16, kLeft + 16},
        {BuildStep::Turret, "2 Choose a turret", "2 Turret", kLeft + 234, kLeft + 190},
        {BuildStep::Begin, "3 BEGIN", "3 BEGIN", kLeft + 468, kLeft + 390}};
    const bool large = text_scale(state(w).options) > 1;
    for (const Shown& s : kSteps) {
      // Compares by enum value, so BuildStep must keep its steps in the order they are taken. At
      // the turret step the body is green with a tick, the turret yellow and BEGIN silver.
      const bool done = static_cast<int>(s.step) < static_cast<int>(step);
      const eng::Color c = s.step == step ? eng::kYellow : done ? eng::kGreen : eng::kSilver;
      const std::string text = large ? s.short_text : s.text;
      g.text({large ? s.short_x : s.x, 36}, done ? text + " \u2713" : text, left(c));
    }
  } else {
    g.text({kLeft + 16, 36}, "Choose a part to replace it on your tank.", left(eng::kSilver));
  }
  g.text({kLeft + 16, 72}, "A, B, C: a turret fits a body", left(eng::kWhite));
  g.text({kLeft + 16, 102}, "that shares a letter", left(eng::kWhite));
}

void header_draw(World& w, Entity& e) {
  const double page = e.num("page"_f);
  draw_header(w, e.pos(),
              is_premium_page(static_cast<int>(page)) ? "PREMIUM TANKS" : "STANDARD TANKS");
  build_guide_draw(w);
  eng::Canvas& g = w.canvas();
  const eng::SpriteId dot = w.sprite(sTankPage2);
  for (int p = 0; p < kPages; ++p) {
    const Vec2 at{kPageDotsX, 216.0 + 48 * p};
    g.sprite({dot, 0, at});
    // The lit frame goes over the plain dot just drawn. The page is a double, hence real_eq.
    if (eng::real_eq(p, page)) g.sprite({dot, 1, at});
  }
}

// ---- Cards ----

void card_create(World& w, Entity& self) {
  // Handing on the card's role is what ties the button to the card: slot_of then gives both the
  // same part.
  w.create(o128x64, self.x() + 128, self.y() + 224, -1.0, self.role());
  // The handle lets this card find its own arrow again among those of the other cards.
  self.ref("rightarrow"_f) = w.create(oRightArrow, self.x() + 224, self.y() + 144, -1.0).handle();
}

// Runs for a card wherever the tap lands, so it acts only if the arrow under the tap is the card's
// own; otherwise one tap would turn several cards. The arrow's own tap handler just clicks.
void card_tap_anywhere(World& w, Entity& self) {
  Entity* arrow = w.get(self.ref("rightarrow"_f));
  if (!arrow || w.at_point(oRightArrow, w.tap_point()) != arrow) return;
  double& page = arrow->num("page"_f);
  // This is the arrow's page, 1 or 2, which picks the text on a hull card; the catalogue's page is
  // in the header.
  page = eng::real_eq(page, 1) ? 2 : 1;
}

// The class-letter icons, three quarters of their size, stacked down the card's right edge
// above the text lines, so that the longest weapon lines run clear of them.
void draw_letters(World& w, Classes letters, double right, double top) {
  constexpr double kScale = 0.75, kStep = 48 * kScale;
  const eng::SpriteId icon = w.sprite(sType48x48);
  constexpr Classes kInOrder[] = {Classes::A(), Classes::B(), Classes::C()};
  // Counts the letters drawn, not the frames passed, so a missing letter leaves no gap: with A and
  // C, the icons stand 18 and 54 units below the top, using frames 0 and 2.
  int shown = 0;
  for (int frame = 0; frame < 3; ++frame) {
    if (!letters.has(kInOrder[frame])) continue;
    w.canvas().sprite({icon,
                       static_cast<double>(frame),
                       {right - 4 - kStep / 2, top + kStep / 2 + kStep * shown++},
                       kScale,
                       kScale});
  }
}

// A card's box reaches past its 256 units into the gaps beside it, so that its lines, at a
// size a phone can read, fit the longest weapon's name.
constexpr double kCardWiden = 16, kCardRight = 40;

// The first line is centred at y + 100 and the rest follow 26 units apart, so a fourth is at y +
// 178, still above the prices at y + 210.
void draw_card_lines(World& w, const CardLines& lines, double x, double y) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    w.canvas().text({x - kCardWiden + 12, y + 100 + 26.0 * static_cast<double>(i)}, lines[i],
                    {eng::Font::F1, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
}

void draw_prices(World& w, const std::string& funds, const std::string& stars, double x, double y) {
  w.canvas().text({x + 32, y + 210}, funds, eng::centred(eng::Font::F1, eng::kYellow));
  w.canvas().text({x + 224, y + 210}, stars, eng::centred(eng::Font::F1, eng::kYellow));
}

// The part as it would stand on the player's tank: a body under the turret he has, a turret on
// the body he has, large enough to see.
constexpr double kPictureScale = 1.5;

void draw_with_hull(World& w, int hull_id, Vec2 at) {
  draw_part(w, hull_picture(hull_id, PictureUse::Preview), at, hull_tint(hull_id), kPictureScale);
}
void draw_with_turret(World& w, int turret_id, Vec2 at) {
  draw_part(w, turret_picture(turret_id, PictureUse::Preview), at, turret_tint(turret_id),
            kPictureScale);
}

// The card of the part the player's tank has, marked; the cards of the step in hand, lit.
void card_marks(World& w, const eng::Rect& card, bool hull, bool has_it) {
  eng::Canvas& g = w.canvas();
  if (has_it) {
    g.round_rect(card, 16, eng::kGreen, 1, true);
    g.text({card.right - 46, card.bottom - 32}, "YOURS", eng::centred(eng::Font::F2, eng::kGreen));
  }
  const BuildStep step = build_step(w);
  // At any other step, such as BEGIN, neither row is lit.
  if ((hull && step == BuildStep::Body) || (!hull && step == BuildStep::Turret))
    draw_step_rim(w, card, 16);
}

void card_draw(World& w, Entity& e) {
  const double x = e.x(), y = e.y();
  // Reaches from x - 16 to x + 296, 312 units across. The letters below are given the same right
  // and top edges, so a change here must be made there too.
  const eng::Rect card{x - kCardWiden, y - 20, x + 256 + kCardRight, y + 256};
  w.canvas().round_rect(card, 16, eng::kBlack, 0.5, false);
  const auto slot = slot_of(e);
  // Without a card role there is no part to look up, so the card stays an empty panel.
  if (!slot) return;
  const int id = id_at(static_cast<int>(page_of_header(w)), slot->column);
  const Campaign& c = campaign(w);
  const Vec2 picture{x + 104, y + 56};
  if (slot->hull) {
    const HullEntry& h = hull_entry(id);
    const Entity* arrow = w.get(e.ref("rightarrow"_f));
    // Falls back to the first info page if the arrow is gone.
    const int info_page = arrow && eng::real_eq(arrow->num("page"_f), 2) ? 2 : 1;
    w.canvas().text({x + 104, y}, h.title, eng::centred(eng::Font::F0, eng::kCyan));
    draw_part(w, hull_picture(id, PictureUse::Card), picture, hull_tint(id), kPictureScale);
    // Drawn after the hull, so that the turret lies on top of it.
    draw_with_turret(w, c.turret, picture);
    // A matching id is not enough: here, as in the turret branch and slot_focus, the player counts
    // as having a tank only while its armor is above zero.
    card_marks(w, card, true, c.body == id && c.stat[Stat::Armor] > 0);
    draw_letters(w, h.letters, x + 256 + kCardRight, y - 20);
    draw_card_lines(w, hull_card(h, info_page), x, y);
    if (is_premium(id)) draw_prices(w, funds_price_text(h.price), stars_price_text(h.price), x, y);
  } else {
    const TurretEntry& t = turret_entry(id);
    w.canvas().text({x + 104, y}, t.title, eng::centred(eng::Font::F0, eng::kCyan));
    // With no hull to stand on, the turret is shown alone, by its card picture and 24 units
    // further left.
    if (c.body != 0 && c.stat[Stat::Armor] > 0) {
      draw_with_hull(w, c.body, picture);
      draw_part(w, turret_picture(id, PictureUse::Preview), picture, turret_tint(id),
                kPictureScale);
    } else {
      draw_part(w, turret_picture(id, PictureUse::Card), {x + 80, y + 56}, turret_tint(id),
                kPictureScale);
    }
    card_marks(w, card, false, c.turret == id);
    draw_letters(w, t.letters, x + 256 + kCardRight, y - 20);
    draw_card_lines(w, turret_card(t), x, y);
    if (is_premium(id)) draw_prices(w, funds_price_text(t.price), stars_price_text(t.price), x, y);
  }
}

// ---- Slot buttons ----

bool can_pay(const Campaign& c, Price p) {
  // Both currencies must cover the price, and an exact match is enough: 500 funds and 1 star do
  // not buy a part at 400 funds and 2 stars.
  return eng::real_ge(c.funds, p.funds) && eng::real_ge(c.stars, p.stars);
}

// Does not check the balance itself, so call it only after can_pay has agreed.
void pay(Campaign& c, Price p) {
  c.funds -= p.funds;
  c.stars -= p.stars;
}

// One path for hulls and turrets, whose entry types differ: an Entry needs an id and a price, and
// the caller passes the matching fit test and apply function.
template <class Entry, class Fits, class Apply>
void choose(World& w, const Entity& button, const Entry& entry, Fits fits, Apply apply) {
  Campaign& c = campaign(w);
  // Tested before any payment, so a part that does not fit costs nothing; the tap then ends
  // without a notice.
  if (!fits(c, entry)) return;
  if (!is_premium(entry.id)) {
    apply(c, entry, w.rng());  // the standard range is free
  } else if (can_pay(c, entry.price)) {
    w.audio().play(sndPurchase, false);
    pay(c, entry.price);
    apply(c, entry, w.rng());
  } else {
    replace_short_funds_notice(w, button.pos());
  }
}

// An empty role never equals a value, so a button without a role is not BEGIN.
bool is_begin(const Entity& button) { return role_of<SlotRole>(button) == SlotRole::Begin; }

// A tab label's text; null for any other slot button.
const char* tab_label(const Entity& button) {
  // Begin is just a filler for a missing role here: it falls to the default and gives null.
  switch (role_of<SlotRole>(button).value_or(SlotRole::Begin)) {
    case SlotRole::TabStandard:
      return "Standard";
    case SlotRole::TabDeluxe:
      return "Deluxe";
    case SlotRole::TabPremium:
      return "Premium";
    default:
      return nullptr;
  }
}

void slot_tap(World& w, Entity& self) {
  // Clicks before anything is decided, so a refused choice is heard too.
  button_sound(w);
  if (const auto slot = slot_of(self)) {
    // The page is read at the moment of the tap, as the same six buttons serve all pages.
    const int id = id_at(static_cast<int>(page_of_header(w)), slot->column);
    if (slot->hull) {
      choose(w, self, hull_entry(id), may_fit_hull, apply_hull);
    } else {
      choose(w, self, turret_entry(id), may_fit_turret, apply_turret);
    }
  }
  if (is_begin(self)) w.goto_next_scene();
}

void slot_draw(World& w, Entity& e) {
  w.draw_self(e);
  const auto label = eng::centred(eng::Font::F0, eng::kBlack);
  // The tab labels and BEGIN must be ruled out first, since what is left is taken for a card's
  // button and worded by the page's price range.
  if (const char* tab = tab_label(e)) {
    w.canvas().text(e.pos(), tab, label);
  } else if (is_begin(e)) {
    w.canvas().text(e.pos(), "BEGIN", label);
  } else if (!is_premium_page(static_cast<int>(page_of_header(w)))) {
    w.canvas().text(e.pos(), "SELECT", label);
  } else {
    w.canvas().text(e.pos(), "BUY", label);
    // The button is created at its card's x + 128, so 96 units to either side puts the icons at x
    // + 32 and x + 224, right below the two prices from draw_prices.
    w.canvas().sprite({w.sprite(sWarFunds), 0, {e.x() - 96, e.y() + 12}});
    w.canvas().sprite({w.sprite(sStar), 0, {e.x() + 96, e.y() + 12}});
  }
}

// The cards' buttons and BEGIN take the focus (the tab labels are no buttons): the first card's
// while the player has no tank, BEGIN once he has one.
void slot_focus(World& w, Entity& e, std::vector<eng::FocusButton>& out) {
  if (!e.visible || tab_label(e)) return;
  const bool has_tank = campaign(w).stat[Stat::Armor] > 0;
  // The two conditions exclude each other, so BEGIN and the first card's button never both ask for
  // the starting focus.
  const bool first =
      is_begin(e) ? has_tank : !has_tank && role_of<SlotRole>(e) == SlotRole::HullLeft;
  out.push_back({w.gui_box(e), 0, first});
}

// ---- Page arrows ----

bool points_up(const Entity& arrow) { return role_of<PageArrowRole>(arrow) == PageArrowRole::Up; }

void page_arrow_tap(World& w, Entity& self) {
  button_sound(w);
  Entity* header = w.first(oBuyGui);
  if (!header) return;  // no catalogue to page
  // A reference, so the assignment below writes the header's field, and the next draw shows the
  // new page.
  double& page = header->num("page"_f);
  // Wraps at both ends: up from page 0 goes to kPages - 1, and down from there goes to 0.
  page =
      points_up(self) ? (page <= 0 ? kPages - 1 : page - 1) : (page >= kPages - 1 ? 0 : page + 1);
}

// ---- Notices ----

void short_funds_draw(World& w, Entity& e) {
  w.canvas().round_rect({e.x() - 144, e.y() - 24, e.x() + 144, e.y() + 24}, 12, eng::kBlack, 1,
                        false);
  w.canvas().text(e.pos(), "Not enough funds/stars", eng::centred(eng::Font::F2, eng::kYellow));
}

void compact_header_draw(World& w, Entity& e) {
  const double x = e.x(), y = e.y();
  w.canvas().round_rect({x, y, x + 416, y + 76}, 16, eng::kBlack, 0.5, false);
  w.canvas().text({x + 208, y + 22}, "WAR MARKET", eng::centred(eng::Font::F0, eng::kGreen));
  draw_counter(w, sStar, 0, {x + 100, y + 54}, campaign(w).stars, eng::Font::F1, eng::kWhite);
  draw_counter(w, sWarFunds, 0, {x + 240, y + 54}, campaign(w).funds, eng::Font::F1, eng::kWhite);
}

}  // namespace

void register_market_screen(World& w) {
  w.define(eng::Kind(oBuyGui)
               .shown_field("page", 0.0)
               .field("guided", 0.0)
               .on_create(note_visit_start)
               .on_draw(header_draw));
  w.define(eng::Kind(oBuyBox)
               .roles(card_role_names())
               .field("rightarrow", eng::Handle{})
               .on_create(card_create)
               .on_tap_anywhere(card_tap_anywhere)
               .on_draw(card_draw));
  // The tap here only clicks; card_tap_anywhere, on the card that owns the arrow, turns the page.
  w.define(eng::Kind(oRightArrow)
               .sprite(sRightArrow)
               .shown_field("page", 1.0)
               .on_tap([](World& ww, Entity&) { button_sound(ww); }));
  w.define(eng::Kind(o128x64)
               .sprite("s128x64")
               .roles(kSlotRoleNames)
               .on_focus(slot_focus)
               .on_create([](World&, Entity& e) {
                 // Stops the animation, so that the frame chosen next stays. That choice reads the
                 // role, which must therefore be given when the button is created.
                 e.set_frame_speed(0);
                 e.frame = is_begin(e) ? 2 : 0;
               })
               .on_tap(slot_tap)
               .on_draw(slot_draw));
  w.define(eng::Kind(oDownArrow)
               .sprite(sDownArrow)
               .roles(kPageArrowRoleNames)
               .on_create([](World&, Entity& e) {
                 e.set_frame_speed(0);
                 // The arrow that pages back points up: the same picture mirrored.
                 if (points_up(e)) e.set_scale(1, -1);
               })
               .on_tap(page_arrow_tap)
               // Page Up, Page Down and the shoulders turn the pages as the arrows do.
               .on_key_pressed(nav::kPageUp,
                               [](World& ww, Entity& e) {
                                 // Both arrows receive the key, so the one pointing the other way
                                 // must ignore it, or a press would page back and forth at once.
                                 if (points_up(e)) page_arrow_tap(ww, e);
                               })
               .on_key_pressed(nav::kPageDown, [](World& ww, Entity& e) {
                 if (!points_up(e)) page_arrow_tap(ww, e);
               }));
  w.define(eng::Kind(oNotEnoughFunds)
               .on_create(lift_notice)
               .on_timer(kNoticeTimer, [](World& ww, Entity& e) { ww.remove(e); })
               .on_gui_draw(short_funds_draw));
  w.define(eng::Kind(oMarketGui)
               .shown_field("page", 0.0)
               .on_create([](World& ww, Entity&) { ww.audio().stop_all(); })
               .on_draw(compact_header_draw));
}

}  // namespace game
