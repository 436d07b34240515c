// SDL's events as the game's input, pushed into SDL's queue as a window would.
#include "engine/sdl/event_pump.hpp"

#include <gtest/gtest.h>

#include "engine/sdl/sdl_draw.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/sdl/sdl_window.hpp"
#include "offscreen.hpp"
#include "test_assets.hpp"

namespace {

using namespace eng;

// Hand-made SDL events are queued, pumped into an Input and latched as one frame, and the tests
// then check what that frame holds. The helpers only fill in an event and push it, so nothing
// reaches the input until frame() runs, and everything pushed since the last call lands in the
// same frame. A test that needs a press and a release seen apart must therefore call frame()
// between them. The session, pump and input are built anew for each test, but the queue is SDL's
// own.
class EventPumpTest : public ::testing::Test {
 protected:
  static sdl::Options options(const std::filesystem::path& assets) {
    return test::offscreen_options(assets);
  }
  // The members are built by now, so this also drops the events SDL queued while opening the
  // window. A test's first frame then sees only what the test pushed.
  void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // Only the scancode, modifiers and repeat flag are filled in. The key symbol stays zero, so
  // these tests cover keys by their position, not by layout.
  void key(Uint32 type, SDL_Scancode sc, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  // Motion and button events keep their position in different members of SDL's event union, so the
  // type decides which one is filled. Positions are in window coordinates.
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // `which` is the controller's instance id and need not belong to an opened device. `what` is an
  // axis or a button depending on the type, and `value` counts only for an axis.
  void pad(Uint32 type, int which, int what, int value = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_CONTROLLERAXISMOTION) {
      e.caxis.which = which;
      e.caxis.axis = static_cast<Uint8>(what);
      e.caxis.value = static_cast<Sint16>(value);
    } else {
      e.cbutton.which = which;
      e.cbutton.button = static_cast<Uint8>(what);
    }
    SDL_PushEvent(&e);
  }
  // This queues the notice alone: the window itself is not minimised, hidden or focused by it.
  void window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  // Pumps what was pushed and latches it as the next frame.
  bool frame() {
    // Pumping comes before latching, as the latch turns what was gathered into this frame's
    // presses and releases. The result is false once a quit event has been pumped.
    const bool open = pump.pump(input);
    input.latch();
    return open;
  }

  // The order of these members matters: the session needs the assets' folder and the pump needs
  // the session's window, and they are destroyed in reverse.
  test::TestAssets assets{"events"};
  sdl::SdlSession session{options(assets.dir)};
  sdl::EventPump pump{session.window()};
  Input input;
};

TEST_F(EventPumpTest, KeysGoDownAndUpOnceEach) {
  key(SDL_KEYDOWN, SDL_SCANCODE_W);
  key(SDL_KEYDOWN, SDL_SCANCODE_W, 0, true);  // the key repeating
  ASSERT_TRUE(frame());
  EXPECT_TRUE(input.pressed(key::W));
  EXPECT_TRUE(input.held(key::W));
  // This repeat arrives in a later frame than the press, where taking it for a new key-down would
  // show as a second press.
  key(SDL_KEYDOWN, SDL_SCANCODE_W, 0, true);
  frame();
  EXPECT_FALSE(input.pressed(key::W)) << "a repeat is no new press";
  EXPECT_TRUE(input.held(key::W));
  key(SDL_KEYUP, SDL_SCANCODE_W);
  frame();
  EXPECT_TRUE(input.released(key::W));
  EXPECT_FALSE(input.held(key::W));
}

// The key-ups are pushed too, since a release let through without its press would still show in
// any_released().
TEST_F(EventPumpTest, FullScreenKeysNeverReachTheGame) {
  key(SDL_KEYDOWN, SDL_SCANCODE_F11);
  key(SDL_KEYUP, SDL_SCANCODE_F11);
  key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
  key(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_LALT);
  frame();
  EXPECT_FALSE(input.pressed(key::Enter));
  EXPECT_FALSE(input.any_released());
  key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  frame();
  EXPECT_TRUE(input.pressed(key::Enter)) << "Enter alone is the game's";
}

TEST_F(EventPumpTest, AClickIsATapAndAHeldFinger) {
  // The rectangle is given by its edges, left, top, right and bottom: (1100, 600) lies inside it
  // and (200, 300) does not.
  input.add_touch_key({1088, 528, 1184, 624}, key::Space);
  mouse(SDL_MOUSEMOTION, 100, 50);
  mouse(SDL_MOUSEBUTTONDOWN, 1100, 600);
  frame();
  ASSERT_EQ(input.taps().size(), 1u);
  // The tap is placed where the button went down, and the earlier move made none. Window and GUI
  // are both 1280 x 720 here, so the position passes through unscaled.
  EXPECT_EQ(input.taps()[0], (Vec2{1100, 600}));
  EXPECT_TRUE(input.held(key::Space)) << "the button held down holds the on-screen key";
  mouse(SDL_MOUSEMOTION, 200, 300);
  frame();
  EXPECT_EQ(input.pointer(), (Vec2{200, 300}));
  EXPECT_FALSE(input.held(key::Space)) << "dragged off the key";
  mouse(SDL_MOUSEBUTTONUP, 200, 300);
  frame();
  EXPECT_TRUE(input.taps().empty());
}

TEST_F(EventPumpTest, SeveralFingersHoldSeveralKeys) {
  input.add_touch_key({96, 432, 192, 528}, key::W);
  input.add_touch_key({1088, 528, 1184, 624}, key::Space);
  auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  // Window fractions: (144, 480) and (1136, 576) in a 1280 x 720 window.
  finger(SDL_FINGERDOWN, 0, 144.f / 1280, 480.f / 720);
  // SDL gives fingers as fractions of the window: 1136 / 1280 = 0.8875 and 576 / 720 = 0.8, the
  // middle of the Space key.
  finger(SDL_FINGERDOWN, 1, 1136.f / 1280, 576.f / 720);
  frame();
  EXPECT_TRUE(input.held(key::W));
  EXPECT_TRUE(input.held(key::Space));
  EXPECT_EQ(input.taps().size(), 2u);
  // Fingers are told apart by id, so lifting finger 1 must leave finger 0 holding W.
  finger(SDL_FINGERUP, 1, 1136.f / 1280, 576.f / 720);
  frame();
  EXPECT_TRUE(input.held(key::W));
  EXPECT_FALSE(input.held(key::Space));
}

TEST_F(EventPumpTest, ControllersHoldKeysFromButtonsAndTheStick) {
  pad(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A);
  pad(SDL_CONTROLLERAXISMOTION, 3, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  frame();
  EXPECT_TRUE(input.pressed(key::ButtonA));
  EXPECT_TRUE(input.held(key::ButtonUp)) << "the stick pushed up holds the d-pad's up";
  EXPECT_TRUE(input.controller_in_use());
  pad(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_DPAD_UP);
  // The stick centres in the same frame as the d-pad goes down. Both hold one code, which may be
  // released only when the last of them lets go.
  pad(SDL_CONTROLLERAXISMOTION, 3, SDL_CONTROLLER_AXIS_LEFTY, 0);
  frame();
  EXPECT_TRUE(input.held(key::ButtonUp)) << "the d-pad still holds it";
  pad(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_DPAD_UP);
  pad(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_A);
  frame();
  EXPECT_TRUE(input.released(key::ButtonUp));
  EXPECT_TRUE(input.released(key::ButtonA));
}

// What a button does is the game's binding: Start held as P's bound code, as the keyboard's P.
TEST_F(EventPumpTest, AButtonDoesWhatItIsBoundTo) {
  constexpr int kPause = key::kFirstBound;
  input.bind(kPause, {key::P, key::ButtonStart});
  pad(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_START);
  frame();
  EXPECT_TRUE(input.pressed(kPause));
  EXPECT_FALSE(input.pressed(key::P)) << "the button is not the key";
  pad(SDL_CONTROLLERBUTTONUP, 2, SDL_CONTROLLER_BUTTON_START);
  frame();
  EXPECT_TRUE(input.released(kPause));
}

TEST_F(EventPumpTest, AnUnpluggedControllerLetsGo) {
  pad(SDL_CONTROLLERBUTTONDOWN, 5, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  frame();
  ASSERT_TRUE(input.held(key::ButtonLeftShoulder));
  // No button-up is pushed: the removal alone, matched by instance id 5, has to release what that
  // controller held.
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = 5;
  SDL_PushEvent(&e);
  frame();
  EXPECT_FALSE(input.held(key::ButtonLeftShoulder));
}

TEST_F(EventPumpTest, FocusMinimisingAndTheBackgroundReachTheGameAsFocus) {
  auto app = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  };
  // Focus must be gained first, because a window that never had it cannot lose it.
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  window(SDL_WINDOWEVENT_MINIMIZED);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_TRUE(input.focus_lost());
  EXPECT_FALSE(input.has_focus());
  window(SDL_WINDOWEVENT_RESTORED);  // restored, but the focus has not come back yet
  frame();
  EXPECT_FALSE(input.has_focus());
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  EXPECT_TRUE(input.focus_gained() && input.has_focus());
  app(SDL_APP_WILLENTERBACKGROUND);
  frame();
  EXPECT_TRUE(input.focus_lost());
  app(SDL_APP_DIDENTERFOREGROUND);
  frame();
  EXPECT_TRUE(input.has_focus());
}

// An offscreen window never has focus, and a window is hidden and shown again as its renderer
// opens: none of that is the player turning away.
TEST_F(EventPumpTest, AWindowThatNeverHadFocusLosesNone) {
  // The test rests on this: with real focus at the start, the events below would count as a loss.
  ASSERT_FALSE(SDL_GetWindowFlags(session.window()) & SDL_WINDOW_INPUT_FOCUS);
  for (Uint8 what : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_FOCUS_LOST}) {
    window(what);
    frame();
    EXPECT_FALSE(input.focus_lost()) << int{what};
    EXPECT_TRUE(input.has_focus()) << int{what};
  }
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  window(SDL_WINDOWEVENT_HIDDEN);
  frame();
  EXPECT_TRUE(input.focus_lost()) << "once it has had focus, hiding it takes it away";
}

TEST_F(EventPumpTest, TheGameAndTheFullScreenKeysShareOneFullScreen) {
  SpriteCatalog none;
  // The local `window` hides the fixture's helper of that name in this test. It is given the same
  // pump that handles F11, which is how the key's change shows in window.fullscreen().
  sdl::SdlDraw draw(session.renderer(), 1, none, assets.dir);
  sdl::SdlWindow window(session.window(), draw, pump);
  EXPECT_FALSE(window.fullscreen());
  window.set_fullscreen(true);
  EXPECT_TRUE(window.fullscreen());
  EXPECT_TRUE(SDL_GetWindowFlags(session.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  key(SDL_KEYDOWN, SDL_SCANCODE_F11);
  frame();
  EXPECT_FALSE(window.fullscreen()) << "F11 leaves the fullscreen the options chose";
}

// A window turned or resized while the game runs: the GUI takes its new shape at the next
// frame, once, unless it is pinned.
TEST_F(EventPumpTest, AResizedWindowResizesTheGui) {
  // The first frame settles the width at 1280 before the listener is set, so the list below holds
  // later changes only.
  frame();
  EXPECT_EQ(input.gui_width(), 1280);
  std::vector<InputEvent> events;
  input.set_listener([&](const InputEvent& e) { events.push_back(e); });
  SDL_SetWindowSize(session.window(), 1560, 720);
  frame();
  // A second frame at the same size must not report the width again.
  frame();
  EXPECT_EQ(input.gui_width(), 1560);
  // The GUI stays 720 high, so a 1000 x 750 window gives 720 * 1000 / 750 = 960.
  SDL_SetWindowSize(session.window(), 1000, 750);
  frame();
  EXPECT_EQ(input.gui_width(), 960);
  EXPECT_EQ(events, (std::vector<InputEvent>{{InputEvent::Type::Width, 1560},
                                             {InputEvent::Type::Width, 960}}));
  // With `false` the pump leaves the width alone: 1680 x 720 would otherwise give 1680, but 960
  // remains.
  sdl::EventPump pinned{session.window(), false};
  SDL_SetWindowSize(session.window(), 1680, 720);
  (void)pinned.pump(input);
  input.latch();
  EXPECT_EQ(input.gui_width(), 960);
}

TEST_F(EventPumpTest, ClosingTheWindowQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(frame());
  EXPECT_TRUE(input.quit_requested());
}

}  // namespace

namespace {

// A window wider than the frame, drawn into straight: a finger lands where the frame shows,
// whatever viewport the drawing set.
// A 4:3 window: filled by a GUI 960 wide, or, with the width pinned at 1280, letterboxed.
TEST(EventPumpLetterboxed, AFingerLandsWhereTheFrameShowsIt) {
  struct Case {
    bool follows;
    int gui_w;
    Vec2 middle, corner;  // where the window's middle and top-left corner land
  };
  // Positions are centred on a frame 1280 wide. A GUI 960 wide starts at (1280 - 960) / 2 = 160,
  // hence the corner (160, 0). Pinned at 1280, the 720-high frame sits in 960 rows with bars of
  // 120, so the corner is at y = -120, outside the frame yet still a tap.
  for (const Case& c :
       {Case{true, 960, {640, 360}, {160, 0}}, Case{false, 1280, {640, 360}, {0, -120}}}) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    test::TestAssets assets{"letterboxed"};
    eng::sdl::SdlSession session{test::offscreen_options(assets.dir, "", 1280, 960)};
    eng::sdl::EventPump pump{session.window(), c.follows};
    eng::Input input;
    // The first frame takes the window's shape.
    (void)pump.pump(input);
    input.latch();
    for (const float x : {0.5f, 0.f}) {
      SDL_Event e{};
      e.type = SDL_FINGERDOWN;
      // Different ids make these two fingers, and so two taps, the middle one first as the checks
      // below expect.
      e.tfinger.fingerId = x > 0 ? 1 : 2;
      e.tfinger.x = e.tfinger.y = x;
      SDL_PushEvent(&e);
    }
    (void)pump.pump(input);
    input.latch();
    EXPECT_EQ(input.gui_width(), c.gui_w);
    ASSERT_EQ(input.taps().size(), 2u);
    EXPECT_NEAR(input.taps()[0].x, c.middle.x, 1e-3);
    EXPECT_NEAR(input.taps()[0].y, c.middle.y, 1e-3);
    EXPECT_NEAR(input.taps()[1].x, c.corner.x, 1e-3);
    EXPECT_NEAR(input.taps()[1].y, c.corner.y, 1e-3);
  }
}

}  // namespace
