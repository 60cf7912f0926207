# Indexed-colour PNG files of the picture, for snapshots and golden pictures.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
add_library(knobel_png STATIC ${CMAKE_CURRENT_LIST_DIR}/png_image.cpp)
target_link_libraries(knobel_png PUBLIC knobel_platform knobel_file_output PRIVATE PkgConfig::LIBPNG)
