# Debian's hardening of a program it ships, with the flags that dpkg-buildflags gives for
# hardening=+all: fortified libc calls, the stack protector, and relocations made read-only and
# bound at start. Left out with sanitizers, which bring their own instrumentation, in
# WebAssembly, and without optimisation, which fortifying needs.
option(KNOBEL_HARDENING "build with Debian's hardening flags" ON)
set(KNOBEL_HARDENED OFF)
find_program(KNOBEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KNOBEL_HARDENING OR NOT KNOBEL_DPKG_BUILDFLAGS OR KNOBEL_SANITIZE OR EMSCRIPTEN
   OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()

function(knobel_buildflags variable kind)
  execute_process(
    COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${KNOBEL_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

knobel_buildflags(preprocessor CPPFLAGS)
knobel_buildflags(compiler CXXFLAGS)
knobel_buildflags(linker LDFLAGS)
# Of the compiler's flags only the hardening ones: the build type keeps its own optimisation
# and debugging information, and the tree its own paths.
list(FILTER compiler INCLUDE REGEX "^-(fstack-|fcf-|fPIE|Wformat|Werror=format)")
add_compile_options(${preprocessor} ${compiler})
add_link_options(${linker})
set(KNOBEL_HARDENED ON)
