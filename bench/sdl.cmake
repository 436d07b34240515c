# The cost of drawing a battle view on SDL's offscreen video driver.
find_package(SDL2 CONFIG REQUIRED)
add_executable(draw_bench draw_bench.cpp)
target_compile_definitions(draw_bench PRIVATE SF_FONT_DIR="${SF_FONT_SOURCE_DIR}")
target_link_libraries(draw_bench PRIVATE sf_engine_sdl SDL2::SDL2 benchmark::benchmark_main)

# What the start-up and memory scripts measure the game against.
add_executable(bare_window bare_window.cpp)
target_link_libraries(bare_window PRIVATE SDL2::SDL2)
