/*
 * Runs the prize wheel screen, from its opening icon to the save on leaving. Creating the wheel
 * freezes what lies behind it and adds its buttons and pointer. A tap on SPIN spends a spin and
 * gives the wheel a random rate; the wheel's update then turns it and slows it each frame until it
 * rests, and the resting angle chooses the prize. The wheel's "spin" and "spinrate" fields carry
 * that state between the handlers, the campaign holds the stocks, and the popup text waits in the
 * game state for the draw.
 */
#include "game/wheel/prize_wheel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/keys.hpp"
#include "engine/reals.hpp"
#include "game/overlay/catalogue_cover.hpp"
#include "game/overlay/freeze.hpp"
#include "game/overlay/notices.hpp"
#include "game/overlay/stock_bar.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/panel_look.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Vec2;
using eng::World;
using namespace eng::literals;

constexpr Vec2 kWheelAt{640, 360};
constexpr double kPointerAbove = 208, kButtonsBelow = 256, kBuyLeft = 256;
constexpr Vec2 kBackAt{64, 592};
constexpr double kSpinPrice = 50;
constexpr double kMinStartRate = 2, kMaxStartRate = 6;  // degrees per frame
// A start rate r lasts r / 0.005 frames: without a nudge, 2 turns the wheel about 401 degrees in
// 400 frames, and 6 about 3603 degrees in 1200.
constexpr double kSlowdown = 0.005;                     // degrees per frame, lost every frame
constexpr double kNudge = 0.1;                          // degrees per frame while a key is held
constexpr double kSegment = 22.5;                       // sixteen segments
constexpr double kPointerFrameSpeed = 0.25;
constexpr int kPopupFrames = 75, kPopupFadeFrames = 15;

using Stock = double& (*)(Campaign&);

// The stock is a function returning a reference into the campaign, so one table can pay into plain
// fields and into the stat array.
struct Prize {
  Stock stock;
  double amount;
  const char* what;  // in the popup that shows it paid
};

// What each segment pays. Segment k holds the resting angles between -22.5 (k + 1) and
// -22.5 k, so turning clockwise brings them under the pointer in this order.
const std::array<Prize, 16> kPrizes{{
    {[](Campaign& c) -> double& { return c.funds; }, 25, "WAR FUNDS"},
    {[](Campaign& c) -> double& { return c.spins; }, 1, "SPIN"},
    {[](Campaign& c) -> double& { return c.fuel; }, 25, "FUEL"},
    {[](Campaign& c) -> double& { return c.mgrnds; }, 50, "MG ROUNDS"},
    {[](Campaign& c) -> double& { return c.ammo; }, 20, "SHELLS"},
    {[](Campaign& c) -> double& { return c.stat[Stat::Armor]; }, 10, "ARMOR"},
    {[](Campaign& c) -> double& { return c.funds; }, 50, "WAR FUNDS"},
    {[](Campaign& c) -> double& { return c.ammo; }, 40, "SHELLS"},
    {[](Campaign& c) -> double& { return c.funds; }, 100, "WAR FUNDS"},
    {[](Campaign& c) -> double& { return c.stars; }, 1, "COMBAT STAR"},
    {[](Campaign& c) -> double& { return c.fuel; }, 50, "FUEL"},
    {[](Campaign& c) -> double& { return c.mgrnds; }, 100, "MG ROUNDS"},
    {[](Campaign& c) -> double& { return c.ammo; }, 60, "SHELLS"},
    {[](Campaign& c) -> double& { return c.stat[Stat::Armor]; }, 20, "ARMOR"},
    {[](Campaign& c) -> double& { return c.trucks; }, 1, "SUPPLY TRUCK"},
    {[](Campaign& c) -> double& { return c.mgrnds; }, 150, "MG ROUNDS"},
}};

// The segment that holds a resting angle; none on a boundary or outside one turn.
std::optional<std::size_t> segment_at(double angle) {
  if (eng::real_ge(angle, 0) || eng::real_le(angle, -360)) return std::nullopt;
  // An angle of -50 gives 50 / 22.5 = 2.2, so k is 2, the first FUEL prize. Angles between -360
  // and 0 keep k within 0 to 15, the range of kPrizes.
  const double k = std::floor(-angle / kSegment);
  // Both edges are tested, since rounding may leave an angle that belongs on a boundary just to
  // either side of it.
  if (eng::real_eq(-angle, k * kSegment) || eng::real_eq(-angle, (k + 1) * kSegment))
    return std::nullopt;
  return static_cast<std::size_t>(k);
}

Entity* the_wheel(World& w) { return w.first(oWheel); }

bool spinning(const Entity& wheel) { return wheel.num("spin"_f) != 0; }

// The pointer's animation runs while the wheel rests after a spin and stops, on frame 0, when the
// next spin starts.
void set_pointers_running(World& w, bool running) {
  w.for_each(oWheelPointer, [&](Entity& p) {
    p.set_frame_speed(running ? kPointerFrameSpeed : 0);
    if (!running) p.frame = 0;
  });
}

// ---- Opening ----

void icon_tap(World& w, Entity&) {
  button_sound(w);
  w.create(oWheel, kWheelAt.x, kWheelAt.y, 0.0);
}

void labelled_icon_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text({e.x(), e.y() + 58}, "PRIZE\nWHEEL", eng::centred(eng::Font::F2, eng::kWhite));
}

void wheel_create(World& w, Entity& self) {
  // Done before the buttons and the pointer are created, so they are not yet there when the rest
  // is frozen.
  freeze_behind(w, self);
  // The popup counts down as it is drawn, so one cut short by leaving would otherwise resume when
  // the wheel opens again.
  state(w).prize_popup = {};
  w.create(oWheelSpin, self.x(), self.y() + kButtonsBelow, -1.0);
  w.create(oWheelBuySpins, self.x() - kBuyLeft, self.y() + kButtonsBelow, -1.0);
  w.create(oWheelBack, kBackAt.x, kBackAt.y, -1.0);
  w.create(oWheelPointer, self.x(), self.y() - kPointerAbove, -2.0);
  self.num("spin"_f) = 0;
}

// ---- Turning ----

void come_to_rest(World& w, Entity& wheel) {
  wheel.num("spinrate"_f) = 0;
  wheel.num("spin"_f) = 0;
  w.audio().stop(snd_wheelspin);
  w.audio().play(sndWinSpin, false);
  set_pointers_running(w, true);
  // On a boundary nothing is paid and no popup is set, though the spin was already spent.
  if (const auto k = segment_at(wheel.angle())) {
    const Prize& prize = kPrizes[*k];
    Campaign& c = campaign(w);
    gain(c, prize.stock(c), prize.amount);
    state(w).prize_popup = {"+" + eng::number_text(prize.amount) + " " + prize.what, kPopupFrames};
  }
}

void wheel_update(World& w, Entity& self) {
  if (!spinning(self)) return;
  double angle = self.angle();
  // Once past a full turn the angle starts again at 0, as segment_at reads a single turn: from
  // -361 at a rate of 2 the wheel goes to -2.
  if (angle < -360 && !eng::real_eq(angle, -360)) angle = 0;
  double& rate = self.num("spinrate"_f);
  self.set_angle(angle - rate);
  rate -= kSlowdown;
  if (eng::real_le(rate, 0)) come_to_rest(w, self);
}

// Moves the angle without touching the rate, whether the wheel turns or rests. A nudge at rest
// pays nothing, since prizes are paid in come_to_rest.
void nudge(Entity& wheel, double by) { wheel.set_angle(wheel.angle() + by); }

void wheel_draw(World& w, Entity& e) {
  eng::Canvas& g = w.canvas();
  g.round_rect({e.x() - 320, e.y() - 304, e.x() + 320, e.y() + 304}, 80, eng::kBlack, kPanelAlpha,
               false);
  g.sprite({w.sprite(sWheelBase), 0, e.pos()});
  w.draw_self(e);
  draw_stock_bar(w, {800, 1, 20, 8});
  g.text({e.x(), e.y() - 256}, "PRIZE WHEEL", eng::centred(eng::Font::F0, eng::kWhite));
  const eng::SpriteId star = w.sprite(sStar);
  g.sprite({star, 0, {e.x() + 2, e.y() - 2}, 1, 1, e.angle(), eng::kBlack, 0.5});
  g.sprite({star, 0, e.pos(), 1, 1, e.angle()});
}

// The prize just paid, over the wheel's hub; it rises a little and fades out.
void popup_draw(World& w, Entity& e) {
  PrizePopup& popup = state(w).prize_popup;
  if (popup.frames_left <= 0) return;
  // Full strength until the last 15 frames, then falling: 6 frames left give 0.4.
  const double fade = std::min(1.0, static_cast<double>(popup.frames_left) / kPopupFadeFrames);
  // The rise is 0.4 pixels a frame, near 30 over the popup's 75 frames.
  const double y = e.y() + 96 - 0.4 * (kPopupFrames - popup.frames_left);
  eng::Canvas& g = w.canvas();
  g.round_rect({e.x() - 150, y - 26, e.x() + 150, y + 26}, 16, eng::kBlack, 0.8 * fade, false);
  g.round_rect({e.x() - 150, y - 26, e.x() + 150, y + 26}, 16, eng::kYellow, 0.9 * fade, true);
  g.text({e.x(), y}, popup.text, eng::centred(eng::Font::F0, eng::kYellow, fade));
  --popup.frames_left;
}

// ---- Buttons ----

void spin_tap(World& w, Entity&) {
  Entity* wheel = the_wheel(w);
  Campaign& c = campaign(w);
  // These checks come before any change, so a second tap during a spin costs nothing.
  if (!wheel || spinning(*wheel) || eng::real_le(c.spins, 0)) return;
  set_pointers_running(w, false);
  w.audio().play(snd_dong, false);
  w.audio().play(snd_wheelspin, true);
  // Spent at the start, so leaving before the wheel rests gives no prize and returns no spin.
  c.spins -= 1;
  wheel->num("spinrate"_f) = w.rng().random_range(kMinStartRate, kMaxStartRate);
  wheel->num("spin"_f) = 1;
}

void spin_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text(e.pos(), "SPIN!", eng::centred(eng::Font::F0, eng::kBlack));
}

void buy_spins_tap(World& w, Entity& self) {
  Campaign& c = campaign(w);
  // Funds of exactly 50 are enough.
  if (!eng::real_ge(c.funds, kSpinPrice)) {
    replace_short_funds_notice(w, self.pos());
    return;
  }
  w.audio().play(sndPurchase, false);
  c.funds -= kSpinPrice;
  c.spins += 1;
}

void buy_spins_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text({e.x() + 48, e.y() - 12}, " x " + eng::number_text(campaign(w).spins),
                  {eng::Font::F1, eng::kGreen});
}

void remove_all(World& w, GameKind kind) {
  w.for_each(kind, [&](Entity& e) { w.remove(e); });
}

void back_tap(World& w, Entity& self) {
  button_sound(w);
  // The wheel that would stop this sound on coming to rest is about to be removed.
  w.audio().stop(snd_wheelspin);
  w.activate_all();
  // Puts the spins, funds and prizes changed on this screen into the save.
  save_campaign(w);
  for (GameKind part : {oWheel, oWheelSpin, oWheelBuySpins, oWheelPointer}) remove_all(w, part);
  hide_catalogue(w);
  // Removed last, as this handler is still running on it.
  w.remove(self);
}

// ---- Speed gauge ----

void gauge_gui_draw(World& w, Entity& e) {
  w.canvas().sprite({e.sprite(), e.frame, e.pos()});
  w.canvas().text({e.x(), e.y() - 6}, eng::number_text(e.speed()),
                  eng::centred(eng::Font::F0, eng::kWhite));
}

}  // namespace

void register_prize_wheel(World& w) {
  w.define(eng::Kind(oWheelIcon)
               .sprite(sWheelIcon)
               .depth(-1)
               .on_tap(icon_tap)
               .on_draw(labelled_icon_draw));
  w.define(eng::Kind(oWheel)
               .sprite(sWheel)
               .depth(0)
               .shown_field("spin", 0.0)
               .shown_field("spinrate", 0.0)
               .on_create(wheel_create)
               .on_update(wheel_update)
               .on_key_held(eng::key::Left, [](World&, Entity& e) { nudge(e, kNudge); })
               .on_key_held(eng::key::Right, [](World&, Entity& e) { nudge(e, -kNudge); })
               .on_draw(wheel_draw)
               .on_end_draw(popup_draw));
  // A new pointer stands still until the first spin comes to rest.
  w.define(
      eng::Kind(oWheelPointer).sprite(sWheelPointer).depth(-2).on_create([](World&, Entity& e) {
        e.set_frame_speed(0);
        e.frame = 0;
      }));
  // SPIN is the first focus, and Left and Right, which nudge the wheel, leave the focus on it.
  w.define(eng::Kind(oWheelSpin)
               .sprite(sWheelSpin)
               .depth(-1)
               .on_tap(spin_tap)
               .on_focus([](World& ww, Entity& e, std::vector<eng::FocusButton>& out) {
                 eng::FocusButton b{ww.gui_box(e), 0, true};
                 b.adjust = [](World&, Entity&, int) {};
                 out.push_back(std::move(b));
               })
               .on_draw(spin_draw));
  w.define(eng::Kind(oWheelBuySpins)
               .sprite(sWheelBuySpins)
               .depth(-1)
               .on_tap(buy_spins_tap)
               .on_draw(buy_spins_draw));
  // The tap and the back key share one handler, so both save the campaign.
  w.define(eng::Kind(oWheelBack)
               .sprite(sWheelBack)
               .depth(-1)
               .on_tap(back_tap)
               .on_key_pressed(nav::kBack, back_tap));
  // Draws on the screen only: the gauge and the number of its own speed.
  w.define(eng::Kind(oSpeedIndicator)
               .sprite(sSpeedIndicator)
               .on_draw([](World&, Entity&) {})
               .on_gui_draw(gauge_gui_draw));
}

}  // namespace game
