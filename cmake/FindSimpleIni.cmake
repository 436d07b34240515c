# SimpleIni, the header the save and options files are read and written with. Debian's package
# ships no CMake file of its own (its pkg-config file names a library the game does not use:
# only the header's narrow-character parser is used). Defines SimpleIni::SimpleIni.
find_path(SimpleIni_INCLUDE_DIR SimpleIni.h)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(SimpleIni REQUIRED_VARS SimpleIni_INCLUDE_DIR)
if(SimpleIni_FOUND AND NOT TARGET SimpleIni::SimpleIni)
  add_library(SimpleIni::SimpleIni INTERFACE IMPORTED)
  target_include_directories(SimpleIni::SimpleIni INTERFACE ${SimpleIni_INCLUDE_DIR})
endif()
mark_as_advanced(SimpleIni_INCLUDE_DIR)
