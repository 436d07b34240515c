/*
 * Builds one JSON document from a world, going from the whole to the parts: scene-wide values
 * first, then the texts, touch keys and focus, and last one object per entity. Each entity object
 * takes its built-in values directly and its shown own fields through a helper that maps the
 * stored variant to a JSON type.
 */
#include "engine/dump.hpp"

namespace eng {
namespace {

nlohmann::json field_json(const FieldValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  const Handle h = std::get<Handle>(v);
  // Only the slot is written, while entities are listed under their serial as `id`, so this number
  // can't be looked up among those ids.
  return h.null() ? nlohmann::json(nullptr) : nlohmann::json(h.slot);
}

}  // namespace

nlohmann::json dump_world(World& world) {
  nlohmann::json doc;
  doc["scene"] = world.scene().name;
  doc["frame"] = world.frame();
  doc["seed"] = world.rng().seed();
  const View& v = world.view();
  doc["view"] = {{"x", v.x}, {"y", v.y}, {"w", v.w}, {"h", v.h}, {"gui_width", v.gui_w}};
  // This reference stays good while more keys are added to `doc`, since nlohmann::json keeps
  // objects in a std::map by default.
  auto& texts = doc["texts"] = nlohmann::json::array();
  for (const DrawnText& t : world.drawn_texts())
    texts.push_back({{"text", t.text},
                     {"x", t.box.left},
                     {"y", t.box.top},
                     {"w", t.box.width()},
                     {"h", t.box.height()},
                     {"size", t.size},
                     {"px", t.px},
                     {"layer", t.layer == Layer::Gui ? "gui" : "world"}});
  auto& keys = doc["touch_keys"] = nlohmann::json::array();
  // Where they stand, which the recorded widths decide; not which fingers hold them, which a
  // recording does not keep (it keeps the keys they held).
  for (const Input::TouchKeyNow& k : world.input().touch_keys())
    keys.push_back({{"code", k.code},
                    {"x", k.area.left},
                    {"y", k.area.top},
                    {"w", k.area.width()},
                    {"h", k.area.height()}});
  // A focus whose owner the world no longer finds is written as null, just like no focus at all.
  if (const auto& f = world.focus(); f && world.get(f->owner)) {
    const Entity& owner = *world.get(f->owner);
    doc["focus"] = {
        {"kind", world.kind_name(owner.kind())}, {"id", owner.serial()}, {"button", f->id}};
  } else {
    doc["focus"] = nullptr;
  }
  auto& list = doc["entities"] = nlohmann::json::array();
  world.for_each_entity([&](Entity& e) {
    nlohmann::json j;
    j["kind"] = world.kind_name(e.kind());
    j["id"] = e.serial();
    j["x"] = e.x();
    j["y"] = e.y();
    j["speed"] = e.speed();
    j["direction"] = e.direction();
    j["depth"] = e.depth;
    j["active"] = e.active();
    j["visible"] = e.visible;
    // The sprite table is asked only for a real sprite; an entity without one gets null.
    j["sprite"] = e.sprite() == kNoSprite ? nlohmann::json(nullptr)
                                          : nlohmann::json(world.sprites().info(e.sprite()).name);
    j["frame"] = e.frame;
    j["angle"] = e.angle();
    nlohmann::json fields = nlohmann::json::object();
    for (const FieldDecl& d : world.field_decls(e.kind())) {
      if (!d.shown) continue;
      // Values are looked up by the hash of the declared name, but written under the name itself.
      if (const FieldValue* v = e.fields().find(field_key(d.name))) fields[d.name] = field_json(*v);
    }
    if (world.shows_timers(e.kind())) {
      auto& timers = fields["timers"] = nlohmann::json::array();
      // Disarmed timers are written too, so that the place in the array is the timer's number.
      for (int n = 0; n < kTimerCount; ++n) timers.push_back(e.timer(n));
    }
    // An entity with nothing to show has no `fields` key, so readers must allow for its absence.
    if (!fields.empty()) j["fields"] = fields;
    list.push_back(std::move(j));
  });
  return doc;
}

}  // namespace eng
