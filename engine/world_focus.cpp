// The keyboard's and the controller's focus over a screen's buttons.
#include <algorithm>

#include "engine/world_internal.hpp"

namespace eng {
namespace {

Vec2 middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Screens over screens, at most this deep.
constexpr std::size_t kHistory = 16;

}  // namespace

Rect World::gui_box(const Entity& e) const {
  const Rect box = e.box();
  const Vec2 a = scene_to_gui({box.left, box.top}), b = scene_to_gui({box.right, box.bottom});
  return {a.x, a.y, b.x, b.y};
}

bool World::focused(const Entity& owner, int id) const {
  return focus_ && focus_->owner == owner.handle() && focus_->id == id;
}

void World::set_focus(const Entity& owner, int id) { focus_wanted_ = {owner.handle(), id}; }

std::vector<World::FocusTarget> World::focus_targets() {
  // This frame's buttons: those on the screen, of entities the frame runs.
  std::vector<FocusTarget> targets;
  const Rect screen = gui_screen();
  for_phase(kInput, [&](Entity& e) {
    const KindInfo& k = kinds_[e.kind_];
    std::vector<FocusButton> buttons;
    if (k.focus) {
      k.focus(*this, e, buttons);
    } else if (k.tap && e.visible) {
      buttons.push_back({gui_box(e)});
    }
    for (FocusButton& b : buttons)
      if (b.gui.overlaps(screen)) targets.push_back({e.handle(), std::move(b)});
  });
  return targets;
}

std::optional<std::size_t> World::choose_focus(const std::vector<FocusTarget>& targets) {
  auto find = [&](std::pair<Handle, int> which) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (targets[i].owner == which.first && targets[i].button.id == which.second) return i;
    return std::nullopt;
  };
  std::optional<std::size_t> now;
  if (focus_wanted_) now = find(*focus_wanted_);
  focus_wanted_.reset();
  if (!now && focus_) now = find({focus_->owner, focus_->id});
  // A screen over others closed: back to where the focus was on the one now in front.
  for (auto it = focus_history_.rbegin(); !now && it != focus_history_.rend(); ++it)
    now = find(*it);
  for (std::size_t i = 0; !now && i < targets.size(); ++i)
    if (targets[i].button.first) now = i;
  if (!now && !targets.empty()) {
    std::vector<Rect> areas;
    for (const FocusTarget& t : targets) areas.push_back(t.button.gui);
    now = reading_order(areas).front();
  }
  return now;
}

void World::settle_focus(const std::vector<FocusTarget>& targets, std::optional<std::size_t> now) {
  if (!now) {
    focus_.reset();
    return;
  }
  const FocusTarget& chosen = targets[*now];
  // The screen it was on is gone or covered: kept, to come back to.
  const bool left_screen =
      focus_ && std::none_of(targets.begin(), targets.end(), [&](const FocusTarget& t) {
        return t.owner == focus_->owner && t.button.id == focus_->id;
      });
  if (left_screen) {
    std::erase(focus_history_, std::pair{focus_->owner, focus_->id});
    focus_history_.emplace_back(focus_->owner, focus_->id);
    if (focus_history_.size() > kHistory) focus_history_.erase(focus_history_.begin());
  }
  focus_ = FocusNow{chosen.owner, chosen.button.id, chosen.button.gui};
}

void World::refresh_focus() {
  const std::vector<FocusTarget> targets = focus_targets();
  settle_focus(targets, choose_focus(targets));
}

void World::run_focus(std::vector<Vec2>& taps) {
  // Without a navigation key the focus stands where the last frame's end left it.
  const Navigation& nav = navigation_;
  auto pressed = [&](int code) { return code != 0 && input_.pressed(code); };
  if (!pressed(nav.up) && !pressed(nav.down) && !pressed(nav.left) && !pressed(nav.right) &&
      !pressed(nav.next) && !pressed(nav.press))
    return;
  const std::vector<FocusTarget> targets = focus_targets();
  std::optional<std::size_t> now = choose_focus(targets);
  if (!now) {
    focus_.reset();
    return;
  }
  std::vector<Rect> areas;
  for (const FocusTarget& t : targets) areas.push_back(t.button.gui);
  const bool slider = bool(targets[*now].button.adjust);
  if (slider && (pressed(nav.left) || pressed(nav.right))) {
    if (Entity* owner = get(targets[*now].owner)) {
      const int step = pressed(nav.right) ? 1 : -1;
      targets[*now].button.adjust(*this, *owner, step);
    }
  } else {
    for (auto [code, move] : {std::pair{nav.up, FocusMove::Up},
                              {nav.down, FocusMove::Down},
                              {nav.left, FocusMove::Left},
                              {nav.right, FocusMove::Right}}) {
      if (!pressed(code)) continue;
      if (auto to = focus_step(areas, *now, move)) now = to;
      break;
    }
  }
  if (pressed(nav.next) && targets.size() > 1) {
    const std::vector<std::size_t> order = reading_order(areas);
    const auto at = std::find(order.begin(), order.end(), *now) - order.begin();
    const bool back = nav.backwards != 0 && input_.held(nav.backwards);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    now = order[static_cast<std::size_t>((at + (back ? n - 1 : 1)) % n)];
  }
  settle_focus(targets, now);
  const FocusTarget& chosen = targets[*now];
  if (!pressed(nav.press)) return;
  // The key that pressed the button does nothing else while it stays down (the battle's
  // cannon shares one with ENGAGE).
  if (!chosen.button.passes_key) input_.swallow(nav.press);
  if (chosen.button.press) {
    if (Entity* owner = get(chosen.owner)) chosen.button.press(*this, *owner);
  } else {
    taps.push_back(middle(chosen.button.gui));
  }
}

// A bright frame between two dark ones, so that it reads on any background; only while the
// keyboard or a controller is in use.
void World::draw_focus() {
  if (!focus_ || !input_.keyboard_in_use()) return;
  Canvas& g = *platform_.canvas;
  const Rect r = focus_->gui;
  auto grown = [&](double by) {
    return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
  };
  for (double by : {3.0, 10.0}) g.round_rect(grown(by), 10, kBlack, 0.8, true);
  for (double by = 4; by <= 9; by += 1) g.round_rect(grown(by), 10, kYellow, 1, true);
}

}  // namespace eng
