# The exceptions of the WebAssembly builds. The game's transfers are exceptions that unwind
# through waits that slept, so the game is compiled with them.
#
# In the page's program only two functions catch, named as the linker knows them: the program's
# loop, shell::RunProgram, and the drawing's run, which ends a malformed drawing. Every other call
# goes without the landing pad that a frame's destructors would need, which takes a twelfth off
# the program. A transfer passes those frames without running their destructors, so none that it
# passes may hold memory of its own then (PrintJoined joins its text on the stack, DrawPiece its
# commands); the input storms check that no ending frees memory on its way, and a test of the
# sources that no other function catches. The unit tests catch what they test, and keep every
# landing pad.
add_compile_options(-fexceptions)
if(NOT BUILD_TESTING)
  set(KNOBEL_PAGE_CATCHING
      "-sEXCEPTION_CATCHING_ALLOWED=[_ZN5shell10RunProgramERN8platform8PlatformENSt3__28functionIFvRKN6rounds11PlayedRoundEEEENS3_8optionalINS5_10ChosenCodeEEE,_ZN8services12_GLOBAL__N_18RanWholeEPKcm]")
  add_compile_options(${KNOBEL_PAGE_CATCHING})
endif()

# For code that no transfer passes and that catches nothing: compiled without exceptions, which
# the catching setting must not be given beside.
function(knobel_without_exceptions target)
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(KNOBEL_PAGE_CATCHING)
    list(REMOVE_ITEM options ${KNOBEL_PAGE_CATCHING})
  endif()
  set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options};-fno-exceptions")
endfunction()
