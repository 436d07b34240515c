#include <exception>
#include <iostream>

#include "app/campaign_transfer.hpp"
#include "app/options.hpp"
#include "app/run.hpp"
#include "engine/sdl/user_data_dir.hpp"

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parse_command_line(argc, argv, options)) return *code;
  try {
    // The campaign's files only: no window, no assets.
    const auto data = [&] {
      return options.data_dir ? *options.data_dir : eng::sdl::user_data_dir();
    };
    if (options.export_to) return app::export_campaign(data(), *options.export_to);
    if (options.import_from) return app::import_campaign(data(), *options.import_from);
    return app::run(options);
  } catch (const std::exception& e) {
    // A failed start-up stops with one clear line.
    std::cerr << "steelfront: " << e.what() << '\n';
    return 1;
  }
}
