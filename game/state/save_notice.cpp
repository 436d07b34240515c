/*
 * Times the failed-save notice by frame number and draws it until that frame is reached.
 */
#include "game/state/save_notice.hpp"

namespace game {

void note_save(SaveNotice& notice, bool saved, std::uint64_t frame) {
  // Only the first failure sets the time: failing at frames 1000 and 1050 still ends it at 1120.
  if (!saved && !notice.failing) notice.until_frame = frame + kSaveNoticeFrames;
  notice.failing = !saved;
}

void draw_save_notice(eng::World& w, const SaveNotice& notice) {
  if (w.frame() >= notice.until_frame) return;
  const double x = eng::kGuiWidth / 2, y = 48;
  w.canvas().round_rect({x - 140, y - 22, x + 140, y + 22}, 12, eng::kBlack, 0.8, false);
  w.canvas().text({x, y}, "Progress could not be saved", eng::centred(eng::Font::F2, eng::kYellow));
}

}  // namespace game
