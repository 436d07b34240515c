/*
 * Runs the options' campaign page through the six functions gathered in kCampaignPage, which the
 * options screen calls while this page is shown. What the page remembers lives in two fields of
 * the options entity: whether the question is up, and the note. While the question is up it takes
 * over the drawing, the taps, the focus buttons and the way back. A load is split in two: a tap
 * opens the window's file chooser, and update, run each frame, picks up the chosen text and passes
 * it to load. A successful load and a new campaign both end in restart_game.
 */
#include "game/options/campaign_page.hpp"

#include <iostream>
#include <string>

#include "engine/utc_time.hpp"
#include "game/backup/campaign_bundle.hpp"
#include "game/backup/campaign_transfer.hpp"
#include "game/services/local_services.hpp"
#include "game/services/overlay_screen.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/ui/panel_look.hpp"
#include "game/ui/text_wrap.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Rect;
using eng::World;

constexpr Rect kPanel{240, 72, 1040, 648};
constexpr Rect kNew{440, 420, 840, 476};
constexpr Rect kSaveCopy{280, 340, 630, 396};
constexpr Rect kLoad{650, 340, 1000, 396};
constexpr Rect kBack{560, 560, 720, 616};
// YES and NO stand at BACK's height and overlap it (x 560 to 620 and 660 to 720), so a tap must be
// tested against one set or the other, by whether the question is up.
constexpr Rect kYes{420, 560, 620, 616};
constexpr Rect kNo{660, 560, 860, 616};
// Buttons of the page and of its question, told apart from the other pages' by their ids.
constexpr int kNewId = 200, kBackId = 201, kYesId = 202, kNoId = 203, kSaveId = 204, kLoadId = 205;
constexpr const char* kCopyName = "steelfront-campaign.json";
// A folder's name longer than this is shortened in its middle.
constexpr std::size_t kShownPath = 52;
// What a load or a copy said, in lines that keep to the panel.
constexpr std::size_t kNoteChars = 60;

// A number field used as a switch: 0 is off, anything else on. It returns a reference, so
// assigning to the call sets the field.
double& flag(Entity& options, const char* name) { return options.num(eng::field_key(name)); }
bool asking(Entity& options) { return flag(options, kConfirmNewField) != 0; }
void click(World& w) { w.audio().play(sndButtonPress, false); }

// A folder of 60 characters keeps its first 24 and its last 25 (from index 35) around the three
// dots: 52 in all, exactly kShownPath.
std::string shown_place(World& w) {
  if (!state(w).can_end_program) return "this site's storage in your browser";
  std::string dir = state(w).storage.dir().string();
  if (dir.size() > kShownPath)
    dir = dir.substr(0, kShownPath / 2 - 2) + "..." + dir.substr(dir.size() - kShownPath / 2 + 1);
  return dir;
}

std::string& note(Entity& options) { return options.text(eng::field_key(kCampaignNoteField)); }
// Drawing, taps and the focus list all ask this before they touch the two file buttons, and that
// is what lets save_copy and the load tap use w.window() without a null check.
bool exchanges(World& w) { return w.window() && w.window()->exchanges_files(); }

// The bundle is gathered from the storage folder, not from memory, so the running campaign is
// saved first; otherwise the copy could lack the latest progress. A failure in gathering or
// writing ends up in the note.
void save_copy(World& w, Entity& options) {
  click(w);
  save_campaign(w);
  try {
    const CampaignFiles files = gather_campaign(state(w).storage.dir());
    w.window()->offer_file(kCopyName, write_bundle(files, eng::utc_now("%Y-%m-%dT%H:%M:%SZ")));
    note(options) = std::string("Saved as ") + kCopyName + ".";
  } catch (const std::runtime_error& e) {
    note(options) = std::string("Not saved: ") + e.what();
  }
}

// The board, the options and the controls read afresh, then the game starts again on the
// loaded campaign.
void take_loaded(World& w, Entity& options) {
  GameState& g = state(w);
  g.saved_options = load_options(g.storage);
  g.options = g.saved_options;
  apply_options(w);
  load_controls(w);
  if (g.local_services) g.local_services->forget_board();
  // The options entity must go before the restart, which waits for the screens over the game to
  // close. Nothing may use it after this, so a caller has to return at once.
  w.remove(options);
  w.restart_game();
}

// The text is read and checked before replace_campaign touches the storage, so a bad file is
// refused with nothing changed. CampaignKeptAside has a handler of its own because its note must
// not claim that the campaign is unchanged. Each failure returns early and leaves the page open
// with the reason on it.
void load(World& w, Entity& options, const std::string& text) {
  try {
    const CampaignFiles files = read_bundle(text);
    check_campaign(files, "");
    (void)replace_campaign(state(w).storage, files);
  } catch (const CampaignKeptAside& e) {
    note(options) = std::string("Not loaded: ") + e.what();
    return;
  } catch (const std::runtime_error& e) {
    note(options) = std::string("Not loaded, your campaign is unchanged: ") + e.what();
    return;
  }
  take_loaded(w, options);
}

void answer(World& w, Entity& options, bool yes) {
  click(w);
  // The question is taken down whatever the answer, and before the options can be removed. If the
  // new campaign can't be started, the player is back on the plain page.
  flag(options, kConfirmNewField) = 0;
  // The restart waits for the screens over the game to close: the options go with it.
  if (yes && start_new_campaign(w)) w.remove(options);
}

// The note is left alone, so the last save's or load's message is still there when the player
// returns to the page on the same options screen.
void open(World&, Entity& options) { flag(options, kConfirmNewField) = 0; }

// From the question to the page, from the page to the options.
void back(World& w, Entity& options) {
  click(w);
  if (asking(options)) {
    flag(options, kConfirmNewField) = 0;
  } else {
    show_options_page(options, OptionsPageId::First);
  }
}

void tap(World& w, Entity& options) {
  const eng::Vec2 at = w.tap_point_gui();
  if (asking(options)) {
    // YES may remove the options entity, yet NO is tested after it: the two boxes don't overlap,
    // so at most one answer runs for a tap. A tap outside both is swallowed by the return.
    if (kYes.contains(at)) answer(w, options, true);
    if (kNo.contains(at)) answer(w, options, false);
    return;
  }
  if (kNew.contains(at)) {
    click(w);
    flag(options, kConfirmNewField) = 1;
  } else if (exchanges(w) && kSaveCopy.contains(at)) {
    save_copy(w, options);
  } else if (exchanges(w) && kLoad.contains(at)) {
    click(w);
    // An old message would otherwise stay up while the player chooses, and read as the result of
    // the new file.
    note(options).clear();
    w.window()->choose_file();
  } else if (kBack.contains(at)) {
    back(w, options);
  }
}

// Takes a campaign file the player chose.
void update(World& w, Entity& options) {
  if (!exchanges(w)) return;
  if (std::optional<std::string> text = w.window()->take_chosen_file()) load(w, options, *text);
}

void buttons(World& w, Entity& options, std::vector<eng::FocusButton>& out) {
  if (asking(options)) {
    // NO first: the question's safe answer.
    out.push_back({kYes, kYesId});
    out.push_back({kNo, kNoId, true});
    return;
  }
  // The same test as in tap and draw, so the focus can't land on a button that isn't on the
  // screen.
  if (exchanges(w)) {
    out.push_back({kSaveCopy, kSaveId});
    out.push_back({kLoad, kLoadId});
  }
  out.push_back({kNew, kNewId, true});
  out.push_back({kBack, kBackId});
}

void draw(World& w, Entity& options) {
  eng::Canvas& g = w.canvas();
  g.round_rect(kPanel, 24, eng::kBlack, kPanelAlpha, false);
  g.text({640, 120}, "CAMPAIGN", eng::centred(eng::Font::F0, eng::kWhite));
  const auto line = [&](double y, const std::string& text, eng::Color c) {
    g.text({640, y}, text, eng::centred(eng::Font::F2, c));
  };
  line(180, "Your campaign is kept in", eng::kSilver);
  line(214, shown_place(w), eng::kWhite);
  if (state(w).can_end_program) {
    line(262, "To back it up or carry it to another machine:", eng::kSilver);
    line(296, "steelfront --export FILE, then --import FILE there", eng::kWhite);
  }
  // The question's lines (y 360 to 428) fall where the file buttons and NEW CAMPAIGN stand, so
  // this branch returns before those are drawn.
  if (asking(options)) {
    line(360, "Start a new campaign? Funds, stars, supplies, the tank", eng::kYellow);
    line(394, "and the levels start again. This campaign is kept", eng::kYellow);
    line(428, "as a file beside the new one. The board stays.", eng::kYellow);
    draw_text_button(g, kYes, "YES", eng::kWhite);
    draw_text_button(g, kNo, "NO", eng::kWhite);
    return;
  }
  if (exchanges(w)) {
    draw_text_button(g, kSaveCopy, "SAVE A COPY", eng::kWhite);
    draw_text_button(g, kLoad, "LOAD A CAMPAIGN", eng::kWhite);
  }
  // Centred between NEW CAMPAIGN, which ends at y 476, and BACK, which starts at 560.
  if (!note(options).empty()) line(512, wrap_words(note(options), kNoteChars), eng::kYellow);
  draw_text_button(g, kNew, "NEW CAMPAIGN", eng::kWhite);
  draw_text_button(g, kBack, "BACK", eng::kWhite);
}

}  // namespace

// The order is that of OptionsPage's fields. All but buttons share one signature, so two of them
// swapped would still compile.
const OptionsPage kCampaignPage{open, draw, tap, buttons, back, update};

bool start_new_campaign(World& w) {
  GameState& g = state(w);
  const std::filesystem::path dir = g.storage.dir();
  constexpr std::string_view kSave[] = {kSaveFile};
  try {
    for (const auto& [from, to] : set_files_aside(dir, kSave))
      std::cerr << "steelfront: a new campaign; the one before is kept as " << to.string() << '\n';
  } catch (const std::runtime_error& e) {
    std::cerr << "steelfront: " << e.what() << "; the campaign goes on as it was\n";
    return false;
  }
  // Reached only once the old save has been moved. Saving the fresh campaign any earlier would
  // write over the one to be kept.
  g.campaign = Campaign{};
  save_campaign(w);
  w.restart_game();
  return true;
}

}  // namespace game
