# The program writes its data files beside its executable, so it is installed where its user may
# write: for the user who builds it, unless the builder chose a prefix.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{HOME})
    set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Install prefix" FORCE)
endif()
include(GNUInstallDirs)
set(DENOVKA_INSTALL_PROGRAM_DIR "lib/denovka" CACHE STRING
    "The directory under the prefix that holds the program, its files and its data")
if(IS_ABSOLUTE "${DENOVKA_INSTALL_PROGRAM_DIR}")
    message(FATAL_ERROR "DENOVKA_INSTALL_PROGRAM_DIR must be relative to the prefix")
endif()
message(STATUS "Denovka installs into ${CMAKE_INSTALL_PREFIX}/${DENOVKA_INSTALL_PROGRAM_DIR}, "
               "which must be writable by the user who runs it")

# Beside the program: the name-day file and the FAQ.
install(FILES data/czech.zyk data/faq.html DESTINATION ${DENOVKA_INSTALL_PROGRAM_DIR})

# The command: a relative link from the prefix's bin to the program, so a staged install stays whole.
file(RELATIVE_PATH launcher_target /${CMAKE_INSTALL_BINDIR} /${DENOVKA_INSTALL_PROGRAM_DIR}/denovka)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${launcher_target} ${CMAKE_BINARY_DIR}/launcher/denovka SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/denovka DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon in the sizes desktops look for, and the menu entry, which names the program by the path
# it is installed at and so is written at install time.
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES data/icons/denovka-${size}.png DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
            RENAME denovka.png)
endforeach()
install(FILES data/icons/denovka.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(CODE "
    set(DENOVKA_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/data/denovka.desktop.in\")
    set(DENOVKA_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/launcher/denovka.desktop\")
    set(DENOVKA_PROGRAM_DIR \"${DENOVKA_INSTALL_PROGRAM_DIR}\")
    set(DENOVKA_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATAROOTDIR}/applications\")
")
install(SCRIPT cmake/install_desktop_entry.cmake)
