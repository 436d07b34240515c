#include "engine/commit_listener.hpp"

namespace eng {
namespace {
// The platform's one listener, set once at start-up (a hook, not game state).
CommitListener g_listener = nullptr;
}  // namespace

void set_commit_listener(CommitListener listener) { g_listener = listener; }

void notify_committed(const std::filesystem::path& committed) {
  if (g_listener) g_listener(committed);
}

}  // namespace eng
