# Extracts the translatable texts of the desktop entry and the metainfo into a template for
# translators, with xgettext and its rules for both formats:
#   cmake -DSOURCE_DIR=DIR -DOUTPUT=FILE [-DXGETTEXT=xgettext] -P extract-translations.cmake
# The texts are English, so they have a template of their own beside the game's, whose texts
# are German. Locations name only the file, so the template changes only when a text does.
foreach(name SOURCE_DIR OUTPUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "extract-translations: -D${name}= is missing")
  endif()
endforeach()
if(NOT DEFINED XGETTEXT)
  set(XGETTEXT xgettext)
endif()

execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --add-location=file --add-comments=Translators:
          --package-name=bunter-knobel "--copyright-holder=BUNTER KNOBEL developers"
          --msgid-bugs-address=developers@bunter-knobel.invalid -o ${OUTPUT}
          packaging/io.github.bunterknobel.BunterKnobel.desktop.in
          packaging/io.github.bunterknobel.BunterKnobel.metainfo.xml
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "extract-translations: xgettext failed")
endif()
