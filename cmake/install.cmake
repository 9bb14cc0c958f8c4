# What `cmake --install` puts under the prefix, in the places GNUInstallDirs names: the binary,
# the help file (which an installed binary finds in share/zelvan from its own place), the
# manual page, the script format, the desktop entry and the application icon at each size.
install(TARGETS zelvan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB ZELVAN_INSTALLED_HELP CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/zelvan/help/*)
install(FILES ${ZELVAN_INSTALLED_HELP} DESTINATION ${CMAKE_INSTALL_DATADIR}/zelvan)

install(FILES ${PROJECT_SOURCE_DIR}/docs/zelvan.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/scripts.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${PROJECT_SOURCE_DIR}/dist/zelvan.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS ZELVAN_ICON_SIZES)
    install(FILES ${ZELVAN_ICON_DIR}/${size}/zelvan.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
