#include "tools/bot/battle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/keys.hpp"

namespace bot {
namespace {

namespace key = eng::key;
using eng::Vec2;

constexpr double kPi = 3.14159265358979323846;

// The enemy as a player tells it apart on the screen.
constexpr std::array<std::string_view, 7> kEnemyKinds{
    "oTank_ai", "oSoldier1", "oBunker", "oHeavyBunker", "oMgMount", "oAntiTankGun", "oTower"};
// What stops a shell on its way: trees, anti-tank obstacles and whatever is built.
constexpr std::array<std::string_view, 6> kBlocksShells{"oTree",      "oHedgehog", "oBuilding1",
                                                        "oBuilding2", "oTent",     "oBuildBlock"};
// What stops the enemy's fire: the buildings, never the trees.
constexpr std::array<std::string_view, 4> kCover{"oBuilding1", "oBuilding2", "oTent",
                                                 "oBuildBlock"};
constexpr std::array<std::string_view, 3> kPickups{"oPickUps", "oStar", "oWarFunds"};

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& kinds, std::string_view kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// How far the shells and rounds go (speed 8 for 60 frames), less a margin for the aim.
constexpr double kCannonRange = 500;
constexpr double kGunRange = 440;
// Where the bot likes to stand from an enemy tank: inside its own reach, as far out as it can.
constexpr double kStandOff = 470, kTooClose = 420;
// The battlefield's size, which a player learns from his first look at the map's edges.
constexpr double kFieldW = 4000, kFieldH = 2112, kRoadY = 1056;
// A careful player takes the field in lanes, end to end.
constexpr std::array<double, 5> kLanes{330, 700, kRoadY, 1450, 1800};

double distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The game's angles: degrees counter-clockwise from +x, with y growing downward.
double heading(Vec2 from, Vec2 to) {
  return std::atan2(-(to.y - from.y), to.x - from.x) * 180 / kPi;
}

// From -180 to 180.
double wrapped(double degrees) {
  double d = std::fmod(degrees, 360);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

Vec2 clamp_to_field(Vec2 p) {
  return {std::clamp(p.x, 120.0, kFieldW - 120), std::clamp(p.y, 120.0, kFieldH - 120)};
}

// A soldier under a tree's crown does not show.
bool hidden_under_a_tree(const Sight& seen, const Seen& soldier) {
  for (const Seen* tree : seen.all("oTree"))
    if (tree->box.contains(soldier.pos)) return true;
  return false;
}

}  // namespace

void Battle::remember(const Sight& seen) {
  const eng::Rect in_view{seen.view.x, seen.view.y + kHudBand, seen.view.x + seen.view.w,
                          seen.view.y + seen.view.h};
  // What should show and does not is gone.
  std::erase_if(remembered_, [&](const Remembered& r) {
    if (!in_view.contains(r.pos)) return false;
    for (const Seen* s : seen.all(r.kind))
      if (distance(s->pos, r.pos) < 80) return false;
    return true;
  });
  for (const Seen& s : seen.things) {
    if (!is_one_of(kEnemyKinds, s.kind)) continue;
    if (s.kind == "oSoldier1" && hidden_under_a_tree(seen, s)) continue;
    auto same = std::find_if(remembered_.begin(), remembered_.end(), [&](const Remembered& r) {
      return r.kind == s.kind && distance(r.pos, s.pos) < 80;
    });
    if (same != remembered_.end())
      same->pos = s.pos;
    else
      remembered_.push_back({s.kind, s.pos});
  }
}

const Seen* Battle::choose_target(const Sight& seen, Vec2 hull) const {
  const Seen* best = nullptr;
  double best_score = std::numeric_limits<double>::max();
  for (const Seen& s : seen.things) {
    if (!is_one_of(kEnemyKinds, s.kind)) continue;
    const bool soldier = s.kind == "oSoldier1";
    if (soldier && hidden_under_a_tree(seen, s)) continue;
    const double d = distance(hull, s.pos);
    if (d > 700) continue;
    // The tanks hunt it and hit hardest: they come first, then what is nearest.
    double score = d;
    if (s.kind == "oTank_ai") score -= 250;
    if (soldier && d > kGunRange) score += 200;
    if (!clear_line(seen, hull, s)) score += 150;
    if (score < best_score) {
      best_score = score;
      best = &s;
    }
  }
  return best;
}

bool Battle::clear_line(const Sight& seen, Vec2 from, const Seen& target) const {
  const double a = heading(from, target.pos) * kPi / 180;
  const Vec2 muzzle{from.x + tank_.muzzle * std::cos(a), from.y - tank_.muzzle * std::sin(a)};
  for (const Seen& s : seen.things) {
    if (&s == &target) continue;
    const bool blocks =
        is_one_of(kBlocksShells, s.kind) ||
        (is_one_of(kEnemyKinds, s.kind) && s.kind != "oSoldier1" && s.kind != "oTank_ai");
    if (blocks && eng::segment_meets_box(muzzle, target.pos, s.box)) return false;
  }
  return true;
}

double Battle::turned_since(std::uint64_t frame, bool turret) const {
  double turned = 0;
  for (const HeldKeys& h : held_) {
    if (h.frame < frame) continue;
    if (turret)
      turned += tank_.turret_turn * ((h.left ? 1 : 0) - (h.right ? 1 : 0));
    else
      turned += (h.turn_left ? 1 : 0) - (h.turn_right ? 1 : 0);
  }
  return turned;
}

double Battle::speed_change_since(std::uint64_t frame) const {
  double change = 0;
  for (const HeldKeys& h : held_)
    if (h.frame >= frame) change += 0.05 * ((h.ahead ? 1 : 0) - (h.back ? 1 : 0));
  return change;
}

std::optional<Vec2> Battle::cover_from(const Sight& seen, Vec2 hull, Vec2 threat) const {
  std::optional<Vec2> best;
  double best_d = 500;
  for (const Seen& s : seen.things) {
    if (!is_one_of(kCover, s.kind)) continue;
    const double d = distance(hull, s.pos);
    if (d >= best_d) continue;
    // Behind it, seen from the threat.
    const double away = distance(threat, s.pos);
    if (away < 1) continue;
    const double reach = std::max(s.box.width(), s.box.height()) / 2 + 56;
    best = Vec2{s.pos.x + (s.pos.x - threat.x) / away * reach,
                s.pos.y + (s.pos.y - threat.y) / away * reach};
    best_d = d;
  }
  return best;
}

Vec2 Battle::goal(const Sight& seen, Vec2 hull, const Seen* target, std::uint64_t now,
                  Hands& hands) {
  const Counters& c = seen.counters;
  const bool low = c.armor <= std::max(8.0, 0.35 * full_armor_);
  // The nearest threat it knows of, on the screen or remembered.
  const Remembered* threat = nullptr;
  for (const Remembered& r : remembered_)
    if (r.kind != "oSoldier1" && (!threat || distance(hull, r.pos) < distance(hull, threat->pos)))
      threat = &r;

  if (low || c.ammo <= 0) {
    // Supplies come along the road: call them, back away toward the road, behind cover.
    if (c.trucks > 0 && !seen.shows("oSpawnSupplyTruck") &&
        (!truck_called_ || now > truck_called_at_ + 900)) {
      hands.press(key::T);
      truck_called_ = true;
      truck_called_at_ = now;
    }
    if (const Seen* crate = seen.first("oPickUps")) return crate->pos;
    if (threat && distance(hull, threat->pos) < 700) {
      if (auto behind = cover_from(seen, hull, threat->pos)) return clamp_to_field(*behind);
      const double away = std::max(1.0, distance(threat->pos, hull));
      return clamp_to_field({hull.x + (hull.x - threat->pos.x) / away * 300,
                             (hull.y + kRoadY) / 2 + (hull.y - threat->pos.y) / away * 100});
    }
    // Meet the truck on the road, moving along it toward where it comes from.
    return clamp_to_field({hull.x - 200, kRoadY});
  }
  // Supplies and pay lying near, with nothing hunting it close by.
  if (!threat || distance(hull, threat->pos) > 600) {
    for (const Seen& s : seen.things)
      if (is_one_of(kPickups, s.kind) && distance(hull, s.pos) < 400) return s.pos;
  }
  const Vec2* toward = target ? &target->pos : nullptr;
  if (!toward && !remembered_.empty()) {
    const Remembered* nearest = &remembered_.front();
    for (const Remembered& r : remembered_)
      if (distance(hull, r.pos) < distance(hull, nearest->pos)) nearest = &r;
    toward = &nearest->pos;
  }
  if (toward) {
    // Round the enemy at a stand-off, never still, toward the nearest place from which nothing
    // stands in the way of a shell.
    const double d = std::max(1.0, distance(*toward, hull));
    const double radius = target && target->kind == "oSoldier1" ? 300 : kStandOff;
    const double r = d < kTooClose ? radius + 40 : radius;
    const double side = (now / 240) % 2 == 0 ? 1 : -1;
    const double from = std::atan2(hull.y - toward->y, hull.x - toward->x);
    Vec2 best = clamp_to_field({toward->x + r * std::cos(from + side * 0.35),
                                toward->y + r * std::sin(from + side * 0.35)});
    if (target) {
      for (int k = 1; k <= 9; ++k) {
        const double a = from + side * 0.35 * ((k + 1) / 2) * (k % 2 ? 1 : -1);
        const Vec2 p = clamp_to_field({toward->x + r * std::cos(a), toward->y + r * std::sin(a)});
        if (clear_line(seen, p, *target)) {
          best = p;
          break;
        }
      }
    }
    return best;
  }
  // Nothing known: sweep the field lane by lane, from the end it started at.
  if (!route_started_) {
    route_started_ = true;
    waypoint_ = hull.x < kFieldW / 2 ? 0 : 1;
  }
  const std::size_t lane = (waypoint_ / 2) % kLanes.size();
  const bool eastward = (waypoint_ / 2) % 2 == 0;
  const bool at_end = waypoint_ % 2 == 1;
  const Vec2 w{(eastward == at_end) ? kFieldW - 250 : 250.0, kLanes[lane]};
  if (distance(hull, w) < 150) ++waypoint_;
  return w;
}

void Battle::drive(const Sight& seen, const Seen& hull, Vec2 to, bool reverse_allowed,
                   std::uint64_t now, Hands& hands) {
  const double angle = hull.angle + turned_since(seen.frame, false);
  const double speed = hull.speed + speed_change_since(seen.frame);
  // Stuck against a tree, the tracks turning and the hull still: back off turning, then go on.
  if (now - progress_since_ >= 30) {
    if (distance(progress_from_, hull.pos) < 6 && std::abs(hull.speed) > 0.5 &&
        now >= unstick_until_) {
      unstick_until_ = now + 40;
      unstick_left_ = rng_.one_in(2);
      if (distance(stuck_from_, hull.pos) > 150) {
        stuck_times_ = 0;
        stuck_from_ = hull.pos;
      }
      if (++stuck_times_ >= 3) {
        const double a = rng_.random_range(0, 2 * kPi);
        elsewhere_ =
            clamp_to_field({hull.pos.x + 500 * std::cos(a), hull.pos.y + 500 * std::sin(a)});
        elsewhere_until_ = now + 240;
        unstick_until_ = now + 70;
        stuck_times_ = 0;
        // The sweep goes on from its next leg.
        ++waypoint_;
      }
    }
    progress_from_ = hull.pos;
    progress_since_ = now;
  }
  double want_speed = 0, turn = 0;
  if (now < unstick_until_) {
    want_speed = -2;
    turn = unstick_left_ ? 1 : -1;
  } else {
    const double d = distance(hull.pos, to);
    double diff = wrapped(heading(hull.pos, to) - angle);
    const bool backwards = reverse_allowed && std::abs(diff) > 120 && d < 300;
    if (backwards) diff = wrapped(diff + 180);
    turn = diff > 3 ? 1 : (diff < -3 ? -1 : 0);
    want_speed = std::abs(diff) > 70 ? 0.8 : (d < 80 ? 1 : 3);
    if (backwards) want_speed = -2;
  }
  hands.hold(key::A, turn > 0);
  hands.hold(key::D, turn < 0);
  hands.hold(key::W, speed < want_speed - 0.15);
  hands.hold(key::S, speed > want_speed + 0.15);
  if (speed > want_speed + 2) hands.hold(key::W, false);
}

void Battle::aim_and_fire(const Sight& seen, const Seen& hull, const Seen& turret,
                          const Seen* target, Hands& hands) {
  const Counters& c = seen.counters;
  bool fire = false, gun = false;
  double diff = 0;
  if (target) {
    // A new aim now and then: a few degrees off, as a thumb on a key is.
    if (target->kind != aimed_kind_ || distance(target->pos, aimed_at_) > 80 ||
        seen.frame > aim_drawn_at_ + 45) {
      aim_error_ = rng_.random_range(-4, 4);
      aim_drawn_at_ = seen.frame;
    }
    aimed_kind_ = target->kind;
    aimed_at_ = target->pos;
    const double angle = turret.angle + turned_since(seen.frame, true);
    diff = wrapped(heading(hull.pos, target->pos) + aim_error_ - angle);
    const double d = distance(hull.pos, target->pos);
    const bool soldier = target->kind == "oSoldier1";
    const bool on_target = std::abs(diff) <= 4;
    if (on_target && clear_line(seen, hull.pos, *target)) {
      if (soldier && c.mgrnds > 0 && d <= kGunRange)
        gun = true;
      else if (c.ammo > 0 && d <= kCannonRange)
        fire = true;
    }
  }
  hands.hold(key::Left, diff > tank_.turret_turn / 2);
  hands.hold(key::Right, diff < -tank_.turret_turn / 2);
  hands.hold(key::Space, fire);
  hands.hold(key::M, gun);
}

void Battle::act(const Sight& seen, std::uint64_t now, Hands& hands) {
  const Seen* hull = seen.first("oTank1");
  const Seen* turret = seen.first("oTurret1");
  if (!hull || !turret || seen.counters.armor <= 0) {
    hands.let_go_of_everything();
    return;
  }
  full_armor_ = std::max(full_armor_, seen.counters.armor);
  remember(seen);
  const Seen* target = choose_target(seen, hull->pos);
  if (elsewhere_ && now > elsewhere_until_) elsewhere_.reset();
  const Vec2 planned = goal(seen, hull->pos, target, now, hands);
  const Vec2 to = elsewhere_ ? *elsewhere_ : planned;
  drive(seen, *hull, to, target != nullptr, now, hands);
  aim_and_fire(seen, *hull, *turret, target, hands);
  if (trace_ && now % 30 == 0) {
    *trace_ << now << ": at " << std::lround(hull->pos.x) << ',' << std::lround(hull->pos.y)
            << " speed " << hull->speed << " armor " << seen.counters.armor << " shells "
            << seen.counters.ammo << " goal " << std::lround(to.x) << ',' << std::lround(to.y);
    if (target)
      *trace_ << " target " << target->kind << " at "
              << std::lround(distance(hull->pos, target->pos))
              << (clear_line(seen, hull->pos, *target) ? " clear" : " blocked");
    *trace_ << " remembered " << remembered_.size() << " keys";
    for (int k : {key::W, key::S, key::A, key::D, key::Left, key::Right, key::Space, key::M})
      if (hands.holds(k)) *trace_ << ' ' << k;
    *trace_ << '\n';
  }
  held_.push_back({now, hands.holds(key::Left), hands.holds(key::Right), hands.holds(key::A),
                   hands.holds(key::D), hands.holds(key::W), hands.holds(key::S)});
  while (!held_.empty() && held_.front().frame + 30 < now) held_.pop_front();
}

}  // namespace bot
