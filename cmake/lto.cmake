# Link-time optimisation lets the check points, which run before every service operation and
# every dot of a dot field, inline across the services' files. It is for the programs that ship
# and those the benchmarks measure. In the presets' build with the tests (RelWithDebInfo, GCC)
# the libraries' objects carry machine code beside their intermediate code, so a folder that
# calls knobel_without_lto() links them as ordinary objects: the test programs, some forty of
# them, each skip a whole-program pass of their own. A release build keeps intermediate code
# alone: at -O3, GCC 12 generating code for std::string's operator+ warns of an overlap that
# cannot happen (-Wrestrict), which in the link-time pass it does not.
include(CheckIPOSupported)
check_ipo_supported(RESULT ipoSupported LANGUAGES CXX)
set(KNOBEL_LTO_FAT OFF)
if(ipoSupported AND NOT KNOBEL_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  if(BUILD_TESTING AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo"
     AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(TRANSFORM CMAKE_CXX_COMPILE_OPTIONS_IPO REPLACE "^-fno-fat-lto-objects$" "-ffat-lto-objects")
    # The archives' index lists the symbols of the machine code alone, read as the platform's
    # object format rather than through the linker plugin: the intermediate code also names
    # functions that the machine code inlined away, and for those a plain link would take the
    # same member a second time from the library's next place on its command line.
    execute_process(COMMAND ${CMAKE_AR} --help OUTPUT_VARIABLE arHelp ERROR_QUIET)
    if(arHelp MATCHES "supported targets: ([^ \n]+)")
      set(archive "\"${CMAKE_AR}\" --target=${CMAKE_MATCH_1}")
      set(CMAKE_CXX_ARCHIVE_CREATE_IPO "${archive} cr <TARGET> <LINK_FLAGS> <OBJECTS>")
      set(CMAKE_CXX_ARCHIVE_APPEND_IPO "${archive} r <TARGET> <LINK_FLAGS> <OBJECTS>")
      set(CMAKE_CXX_ARCHIVE_FINISH_IPO "${archive} s <TARGET>")
      set(KNOBEL_LTO_FAT ON)
    endif()
  endif()
endif()

# The calling folder's targets compile and link without link-time optimisation; GCC's linker
# plugin would run the pass over the libraries' intermediate code unless told -fno-lto.
macro(knobel_without_lto)
  if(KNOBEL_LTO_FAT)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)
    add_link_options(-fno-lto)
  endif()
endmacro()
