# Merges the translations of po/ into the English desktop entry or metainfo with gettext's own
# msgfmt:
#   cmake -DTEMPLATE=FILE -DPO_DIR=DIR -DOUTPUT=FILE [-DMSGFMT=msgfmt] -P merge-translations.cmake
# Every DIR/LANGUAGE.po but en.po gives its language (English is the template's own text), so a
# new language is one file there. msgfmt takes the languages from a LINGUAS file beside the
# translations, so they are copied, with one, into a folder beside OUTPUT.
foreach(name TEMPLATE PO_DIR OUTPUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "merge-translations: -D${name}= is missing")
  endif()
endforeach()
if(NOT DEFINED MSGFMT)
  set(MSGFMT msgfmt)
endif()
if(TEMPLATE MATCHES "\\.desktop(\\.in)?$")
  set(kind --desktop)
else()
  set(kind --xml)
endif()

set(folder ${OUTPUT}.po)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
file(GLOB translations ${PO_DIR}/*.po)
set(languages)
foreach(translation IN LISTS translations)
  get_filename_component(language ${translation} NAME_WE)
  if(NOT language STREQUAL "en")
    file(COPY ${translation} DESTINATION ${folder})
    string(APPEND languages "${language}\n")
  endif()
endforeach()
file(WRITE ${folder}/LINGUAS "${languages}")

execute_process(
  COMMAND ${MSGFMT} ${kind} --template=${TEMPLATE} -d ${folder} -o ${OUTPUT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "merge-translations: msgfmt could not merge po/ into ${TEMPLATE}")
endif()
