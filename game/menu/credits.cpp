#include "game/menu/credits.hpp"

#include <algorithm>
#include <string>

#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/focus_buttons.hpp"
#include "game/ui/text_wrap.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;

constexpr const char* kThanks =
    "Thank you for downloading our game! We're a small developer. If you like our games, please "
    "tell a friend "
    "and rate us\nso we can continue making these games. Have a great day!";

// The characters of body text the parchment holds across, and its lines' step.
constexpr std::size_t kCharsAcross = 96;
constexpr double kLineStep = 26;

eng::TextStyle top_left(eng::Font f, eng::Color c) {
  return {f, c, 1, eng::HAlign::Left, eng::VAlign::Top};
}

// The names come with the deployment's settings. The heading heads the panel, in its ink (white
// would not show on the parchment), with the names below it clear of the panel's rim.
void credits_draw(World& w, Entity& e) {
  w.draw_self(e);
  const Settings& s = state(w).settings;
  eng::Canvas& g = w.canvas();
  g.text({48, 146}, "CREDITS:", top_left(eng::Font::F0, eng::kBlack));
  const auto ink = top_left(eng::Font::F1, eng::kBlack);
  // The names as one block, each long one broken between its words across the panel, and the
  // thanks below them.
  const std::string names = "Developed and Published by: Tarnwick\nGame Design: " + s.design +
                            "\nArtwork: " + s.artwork + "\nSound Effects: " + s.sound_effects +
                            "\nMusic Attribution: " + s.music;
  const std::string block = wrap_words(names, kCharsAcross);
  g.text({48, 178}, block, ink);
  const auto lines = static_cast<double>(std::count(block.begin(), block.end(), '\n') + 1);
  g.text({48, 186 + lines * kLineStep}, wrap_words(kThanks, kCharsAcross), ink);
}

// A link button: its sprite, then its label; a tap opens its address, chosen from the settings.
struct Link {
  GameKind kind;
  const char* sprite;
  // A pointer to the settings field, not the address itself: the field is read when the button is
  // tapped, so the table can be a compile-time constant.
  std::string Settings::*address;
  bool sounds;  // only the chat button clicks
  // May be null, as for the banner, which then shows its sprite alone; link_draw checks before
  // calling.
  void (*label)(World&, const Entity&);
};

// The text is left-aligned, so it starts 96 units left of the button's position and runs towards
// it.
void licence_label(World& w, const Entity& e) {
  w.canvas().text({e.x() - 96, e.y()}, "License: ", top_left(eng::Font::F1, eng::kBlack));
}
void homepage_label(World& w, const Entity& e) {
  w.canvas().text({e.x() - 500, e.y()}, "CHECK OUT OUR HOMEPAGE >>>",
                  top_left(eng::Font::F1, eng::kYellow));
}
void chat_label(World& w, const Entity& e) {
  w.canvas().text({e.x() - 500, e.y()}, "JOIN OUR DISCORD >>>",
                  top_left(eng::Font::F1, eng::kWhite));
}
void rate_label(World& w, const Entity& e) {
  w.canvas().text({e.x(), e.y() - 14}, "RATE US", eng::centred(eng::Font::F3, eng::kYellow));
}

constexpr Link kLinks[] = {
    {oCreativeCommons, sCreativeCommons, &Settings::licence, false, licence_label},
    {oTarnwick, sTarnwick, &Settings::homepage, false, homepage_label},
    {oDiscord, sDiscord, &Settings::discord, true, chat_label},
    {oRateUsButton, sRateUsButton, &Settings::rate_us, false, rate_label},
    {obj_Gullmere_banner, sGullmereBanner, &Settings::gullmere, false, nullptr},
};

void link_tap(World& w, const Link& link) {
  if (link.sounds) w.audio().play(sndButtonPress, false);
  services(w).open_url(state(w).settings.*link.address);
}

void link_draw(World& w, const Entity& e, const Link& link) {
  w.draw_self(e);
  if (link.label) link.label(w, e);
}

}  // namespace

void register_credits(World& w) {
  w.define(eng::Kind(oCredits).sprite(sCredits).on_draw(credits_draw));
  // Back to the title, by the arrow or by the keys that go back (Esc, Backspace, B).
  const eng::Handler back = [](World& ww, Entity&) {
    ww.audio().play(sndButtonPress, false);
    ww.goto_scene("rTitle");
  };
  w.define(eng::Kind(oBackArrow1)
               .sprite(sBackArrow1)
               .on_tap(back)
               .on_key_pressed(nav::kBack, back)
               .on_focus(own_button(always_first)));
  for (const Link& link : kLinks) {
    w.define(eng::Kind(link.kind)
                 .sprite(link.sprite)
                 .on_tap([&link](World& ww, Entity&) { link_tap(ww, link); })
                 .on_draw([&link](World& ww, Entity& e) { link_draw(ww, e, link); }));
  }
}

}  // namespace game
