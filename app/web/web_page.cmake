# The game as a web page: steelfront.html (from shell.html), steelfront.js, steelfront.wasm and
# the packed assets steelfront.data, which the page loads into /assets before the game starts.
target_sources(steelfront PRIVATE browser_loop.cpp)
set_target_properties(steelfront PROPERTIES SUFFIX ".html")

set(web_out ${CMAKE_CURRENT_BINARY_DIR})
set(web_src ${CMAKE_CURRENT_SOURCE_DIR}/web)
# Lists go to emcc as files: no quoting of $ and brackets through CMake, Ninja and the shell.
# A self-built SDL2 needs the two library functions that Emscripten's own port pulls in.
file(WRITE ${web_out}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
file(WRITE ${web_out}/exported_functions.json "[\"_main\", \"_sf_dump\", \"_sf_finished\", \"_sf_set_hidden\"]\n")
file(WRITE ${web_out}/runtime_methods.json "[\"FS\", \"UTF8ToString\", \"addRunDependency\", \"removeRunDependency\"]\n")

# The assets are packed apart from the link, so that a changed sprite repacks without relinking.
file(GLOB_RECURSE web_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${web_out}/steelfront.data ${web_out}/steelfront.data.js
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py steelfront.data
          --preload ${SF_ASSET_DIR}@/assets --js-output=steelfront.data.js
  DEPENDS ${web_asset_files}
  WORKING_DIRECTORY ${web_out}
  COMMENT "Packing the assets for the web")
add_custom_target(sf_web_data DEPENDS ${web_out}/steelfront.data ${web_out}/steelfront.data.js)
add_dependencies(sf_web_data sf_assets)
add_dependencies(steelfront sf_web_data)

# The code is optimised as it compiles; the link's -O2 makes a smaller .wasm than -O3, in half
# the time.
target_link_options(steelfront PRIVATE
  -O2
  --shell-file ${web_src}/shell.html -sMINIFY_HTML=0
  --pre-js ${web_out}/steelfront.data.js
  -lidbfs.js -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_out}/library_funcs.json
  -sEXPORTED_FUNCTIONS=@${web_out}/exported_functions.json
  -sEXPORTED_RUNTIME_METHODS=@${web_out}/runtime_methods.json)
set_property(TARGET steelfront APPEND PROPERTY LINK_DEPENDS
  ${web_src}/shell.html ${web_out}/steelfront.data.js)

# The web app's icons, drawn from the game's SVG at build time by the desktop's own icon tool,
# built for the web and run under node: the same rasteriser as the sprites.
# The rest of each entry goes to the tool after the output.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
add_executable(sf_icon_png ${PROJECT_SOURCE_DIR}/dist/icon_png.cpp)
target_link_libraries(sf_icon_png PRIVATE sf_engine_sdl SDL2_image::SDL2_image-static SDL2::SDL2-static)
# One file, the code inside it: a node of today would fetch a .wasm beside it as a web address.
target_link_options(sf_icon_png PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
find_program(SF_NODE NAMES node nodejs REQUIRED)
set(web_icon_svg ${PROJECT_SOURCE_DIR}/assets/icon.svg)
# The badge's own khaki fills a maskable icon to its edges.
set(web_icons)
foreach(icon "favicon.png 32" "apple-touch-icon.png 180" "icon-192.png 192" "icon-512.png 512"
             "icon-maskable-512.png 512 --maskable cbb47a")
  separate_arguments(icon)
  list(POP_FRONT icon name size)
  # Node straight, without the toolchain's emulator flags for threads this program does not use.
  add_custom_command(OUTPUT ${web_out}/${name}
    COMMAND ${SF_NODE} $<TARGET_FILE:sf_icon_png> ${web_icon_svg} ${size} ${web_out}/${name} ${icon}
    DEPENDS sf_icon_png ${web_icon_svg}
    COMMENT "Drawing the web icon ${name}")
  list(APPEND web_icons ${web_out}/${name})
endforeach()
add_custom_target(sf_web_icons DEPENDS ${web_icons})
add_dependencies(steelfront sf_web_icons)
