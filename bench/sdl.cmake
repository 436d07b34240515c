# The cost of drawing a real fight on SDL's offscreen driver, beside a minimal program drawing
# the same frames.
find_package(SDL2 CONFIG REQUIRED)
add_executable(draw_bench draw_bench.cpp minimal_draw.cpp)
target_compile_definitions(draw_bench PRIVATE SF_BUILT_ASSETS="${SF_ASSET_DIR}")
target_link_libraries(draw_bench PRIVATE sf_game sf_engine_sdl SDL2::SDL2 benchmark::benchmark_main)
add_dependencies(draw_bench sf_assets)

# What the start-up and memory scripts measure the game against.
add_executable(bare_window bare_window.cpp)
target_link_libraries(bare_window PRIVATE SDL2::SDL2)
