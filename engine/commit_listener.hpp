#pragma once
#include <filesystem>

namespace eng {

// Told after every successful commit of a file in the data folder, with the file's path. A
// platform whose files live in memory (a browser page) copies them to lasting storage here.
using CommitListener = void (*)(const std::filesystem::path& committed);

// One listener at a time; nullptr removes it. Set it before the game starts.
void set_commit_listener(CommitListener listener);
// Called by storage once a commit has landed.
void notify_committed(const std::filesystem::path& committed);

}  // namespace eng
