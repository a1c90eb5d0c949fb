# Finds the libzip library without its CMake config, which on Debian also names the zipcmp,
# zipmerge and ziptool programs of other packages; offers it as the imported target libzip::zip.
find_path(LibzipLibrary_INCLUDE_DIR zip.h)
find_library(LibzipLibrary_LIBRARY zip)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LibzipLibrary REQUIRED_VARS LibzipLibrary_INCLUDE_DIR LibzipLibrary_LIBRARY)

if(LibzipLibrary_FOUND AND NOT TARGET libzip::zip)
  add_library(libzip::zip UNKNOWN IMPORTED)
  set_target_properties(libzip::zip PROPERTIES
    IMPORTED_LOCATION "${LibzipLibrary_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LibzipLibrary_INCLUDE_DIR}")
endif()
