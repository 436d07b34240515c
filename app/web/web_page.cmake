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
