# Writes index.html and the service worker with the version of the page's set of files: the
# project's version and the start of a SHA-256 over every file of the set, so that any change in
# the program, the worklet or the page gives the offline copy a new name.
# Usage: cmake -DVERSION=1.0 -DDIR=<built page> -DSOURCE=<folder of the unstamped worker>
# -DHTML=<index.html with its texts> "-DFILES=a;b" -P <this>
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 ${DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
# The two stamped files enter as they are before the stamp, which alone makes the built ones differ.
set(names index.html service_worker.js)
set(unstamped ${HTML} ${SOURCE}/service_worker.js)
foreach(file unstampedFile IN ZIP_LISTS names unstamped)
  file(SHA256 ${unstampedFile} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 hash "${digests}")
string(SUBSTRING ${hash} 0 12 hash)
set(KNOBEL_VERSION "${VERSION}-${hash}")
# The worker keeps the whole set but itself, which the browser keeps.
list(JOIN FILES " " KNOBEL_CACHED_FILES)
set(KNOBEL_CACHED_FILES "index.html ${KNOBEL_CACHED_FILES}")
foreach(file unstampedFile IN ZIP_LISTS names unstamped)
  file(READ ${unstampedFile} text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE ${DIR}/${file} "${text}")
endforeach()
