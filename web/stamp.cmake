# Writes the service worker with a version made of the built files' hashes, so a new build
# replaces the offline copy whole. -DIN, -DOUT, -DFILES (separated by |).
set(all "")
string(REPLACE "|" ";" FILES "${FILES}")
foreach(f IN LISTS FILES)
    file(SHA256 "${f}" h)
    string(APPEND all "${h}")
endforeach()
string(SHA256 SUDOKU_WEB_VERSION "${all}")
string(SUBSTRING "${SUDOKU_WEB_VERSION}" 0 16 SUDOKU_WEB_VERSION)
configure_file("${IN}" "${OUT}" @ONLY)
