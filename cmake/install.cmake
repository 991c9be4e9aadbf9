# What `cmake --install` puts in place, by the GNU folders: the game, its package under share/games/gorvask, and what
# a desktop needs to list it in its menu. CPack turns the same into a Debian package.
set(GORVASK_INSTALL_PACKAGE_DIR ${CMAKE_INSTALL_DATADIR}/games/gorvask)

# The installed game finds its package from where it lies itself, so the whole tree can be moved.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE data_from_program)
set_source_files_properties(src/engine/assets/package.cpp DIRECTORY ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tools
                            PROPERTIES COMPILE_DEFINITIONS INSTALLED_PACKAGE="${data_from_program}/games/gorvask")

install(TARGETS gorvask RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${GORVASK_INSTALL_PACKAGE_DIR}/assets)
install(DIRECTORY ${GORVASK_PACKAGE_DIR}/compiled DESTINATION ${GORVASK_INSTALL_PACKAGE_DIR})
install(FILES ${GORVASK_PACKAGE_DIR}/vrk_database.db DESTINATION ${GORVASK_INSTALL_PACKAGE_DIR})
# The fonts stay links to the system's, which the Debian package depends on.
install(DIRECTORY ${GORVASK_PACKAGE_DIR}/fonts DESTINATION ${GORVASK_INSTALL_PACKAGE_DIR})

configure_file(dist/com.gorvask.game.metainfo.xml.in com.gorvask.game.metainfo.xml @ONLY)
configure_file(dist/gorvask.6.in gorvask.6 @ONLY)
install(FILES dist/com.gorvask.game.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/com.gorvask.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/gorvask.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${GORVASK_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${GORVASK_LOGO} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME gorvask.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gorvask)
set(CPACK_PACKAGE_CONTACT "The Gorvask developers <games@gorvask.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the packages of the libraries that the game links; the rest it opens or reads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dosis, fonts-dejavu-core, libegl1, libgl1, libgl1-mesa-dri")
include(CPack)
