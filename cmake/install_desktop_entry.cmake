# Run by `cmake --install`: writes the menu entry with the full path of the installed program, known
# only now, as the prefix may be given to the install itself, and installs it.
# Set before: DENOVKA_DESKTOP_TEMPLATE, DENOVKA_DESKTOP_STAGING, DENOVKA_PROGRAM_DIR (under the
# prefix) and DENOVKA_APPLICATIONS_DIR (under the prefix).

set(program "${CMAKE_INSTALL_PREFIX}/${DENOVKA_PROGRAM_DIR}/denovka")
if(program MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A menu entry cannot name a program whose path holds a line break or a tab: ${program}")
endif()

# Exec= as desktop environments read it: the path as one argument in double quotes, with
# backslash, double quote, backquote and dollar escaped by a backslash; a literal percent sign doubled;
# then the escaping of any string value, which doubles every backslash again.
string(REPLACE "\\" "\\\\" argument "${program}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
string(REPLACE "\\" "\\\\" DENOVKA_EXEC "\"${argument}\"")

configure_file("${DENOVKA_DESKTOP_TEMPLATE}" "${DENOVKA_DESKTOP_STAGING}" @ONLY)
file(INSTALL "${DENOVKA_DESKTOP_STAGING}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${DENOVKA_APPLICATIONS_DIR}")
