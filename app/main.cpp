#include <exception>
#include <iostream>

#include "app/options.hpp"
#include "app/run.hpp"

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parse_command_line(argc, argv, options)) return *code;
  try {
    return app::run(options);
  } catch (const std::exception& e) {
    // A failed start-up stops with one clear line.
    std::cerr << "steelfront: " << e.what() << '\n';
    return 1;
  }
}
