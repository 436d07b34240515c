#pragma once
// Headless back-ends: they draw, play and burst nothing, and remember what was asked of them
// so that tests can look.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.hpp"
#include "engine/draw.hpp"
#include "engine/effects.hpp"
#include "engine/window.hpp"

namespace eng {

struct DrawOp {
  enum class Type { Sprite, Rect, RoundRect, Line, Circle, Text } type;
  Layer layer = Layer::World;
  SpriteDraw sprite;
  Rect rect;
  std::string text;
  Color color;
  double alpha = 1;
};

// A square of a cached layer as it was asked for.
struct ChunkCall {
  ChunkKey key;
  Rect area;
  std::uint64_t version = 0;
};

class RecordingDraw final : public DrawBackend {
 public:
  // Ops and cached squares of the last frame only. The squares are painted every time, each
  // with the pieces whose position it holds.
  std::vector<DrawOp> ops;
  std::vector<ChunkCall> chunks;
  int frames = 0;
  int layers_forgotten = 0;
  View last_view;

  void begin_frame(const View& view) override {
    ops.clear();
    chunks.clear();
    last_view = view;
    layer_ = Layer::World;
  }
  void cached_layer(ChunkKey key, const Rect& area, std::uint64_t version,
                    const std::function<void(Canvas&)>& paint) override {
    chunks.push_back({key, area, version});
    DrawBackend::cached_layer(key, area, version, paint);
  }
  void forget_cached_layers() override { ++layers_forgotten; }
  void begin_layer(Layer layer) override { layer_ = layer; }
  void end_frame() override { ++frames; }
  void sprite(const SpriteDraw& s) override { push({DrawOp::Type::Sprite, layer_, s}); }
  void rect(const Rect& r, Color c, double a, bool) override {
    push({DrawOp::Type::Rect, layer_, {}, r, {}, c, a});
  }
  void round_rect(const Rect& r, double, Color c, double a, bool) override {
    push({DrawOp::Type::RoundRect, layer_, {}, r, {}, c, a});
  }
  void line(Vec2 p, Vec2 q, double, Color c, double a) override {
    push({DrawOp::Type::Line, layer_, {}, {p.x, p.y, q.x, q.y}, {}, c, a});
  }
  void circle(Vec2 p, double r, Color c, double a, bool) override {
    push({DrawOp::Type::Circle, layer_, {}, {p.x - r, p.y - r, p.x + r, p.y + r}, {}, c, a});
  }
  void text(Vec2 p, std::string_view t, const TextStyle& st) override {
    push(
        {DrawOp::Type::Text, layer_, {}, {p.x, p.y, p.x, p.y}, std::string(t), st.color, st.alpha});
  }

 private:
  void push(DrawOp op) { ops.push_back(std::move(op)); }
  Layer layer_ = Layer::World;
};

class RecordingAudio final : public Audio {
 public:
  struct Call {
    std::string what;  // "play", "loop", "stop", "stop_all"
    std::string sound;
  };
  std::vector<Call> calls;

  void play(std::string_view s, bool loop) override {
    calls.push_back({loop ? "loop" : "play", std::string(s)});
    if (loop) looping_.insert(std::string(s));
  }
  void stop(std::string_view s) override {
    calls.push_back({"stop", std::string(s)});
    looping_.erase(std::string(s));
  }
  void stop_all() override {
    calls.push_back({"stop_all", {}});
    looping_.clear();
  }
  // Headless sounds have no length: only loops are heard playing.
  [[nodiscard]] bool playing(std::string_view s) const override {
    return looping_.contains(std::string(s));
  }
  [[nodiscard]] int count(std::string_view what, std::string_view sound) const {
    int n = 0;
    for (const auto& c : calls) n += (c.what == what && c.sound == sound) ? 1 : 0;
    return n;
  }

 private:
  std::set<std::string> looping_;
};

// A window that only remembers whether it fills the screen, its text scale and the vibrations
// asked of it.
class RecordingWindow final : public Window {
 public:
  struct Vibration {
    double strength;
    int milliseconds;
  };
  std::vector<Vibration> vibrations;
  double text_scale = 1;
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  [[nodiscard]] bool fullscreen() const override { return fullscreen_; }
  void set_text_scale(double scale) override { text_scale = scale; }
  void vibrate(double strength, int milliseconds) override {
    vibrations.push_back({strength, milliseconds});
  }
  // A page's files, as a test hands them in and takes them.
  bool files = false;
  std::vector<std::pair<std::string, std::string>> offered;
  int choices_asked = 0;
  std::optional<std::string> chosen;
  [[nodiscard]] bool exchanges_files() const override { return files; }
  void offer_file(std::string_view name, std::string_view text) override {
    offered.emplace_back(std::string(name), std::string(text));
  }
  void choose_file() override { ++choices_asked; }
  [[nodiscard]] std::optional<std::string> take_chosen_file() override {
    return std::exchange(chosen, std::nullopt);
  }

 private:
  bool fullscreen_ = false;
};

class RecordingEffects final : public Effects {
 public:
  struct Burst {
    EffectKind kind;
    EffectSize size;
    Vec2 pos;
    Color color;
  };
  std::vector<Burst> bursts;
  int advanced = 0, held = 0;  // drawn frames that moved the bursts on, and that held them still
  void burst(EffectKind k, EffectSize s, Vec2 p, Color c) override {
    bursts.push_back({k, s, p, c});
  }
  void update_and_draw(Canvas&, bool advance) override { ++(advance ? advanced : held); }
  void clear() override {}
};

}  // namespace eng
