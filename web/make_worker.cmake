# Writes SITE/sw.js from TEMPLATE: the files of FILES (separated by |) and, as the build's
# version, a digest of all of them, so that any change of any file makes a new worker.
string(REPLACE "|" ";" files "${FILES}")
set(digests "")
set(quoted "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 VERSION)
list(JOIN quoted ", " FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
