# The package is what the game reads at run time: share/, beside bin/. It links to assets/, and every build step that
# compiles content writes into it and hangs itself on the target game_package.
set(GORVASK_PACKAGE_DIR ${PROJECT_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${GORVASK_PACKAGE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${GORVASK_PACKAGE_DIR}/assets SYMBOLIC)
add_custom_target(game_package)

# The game's typeface, and the one that stands in for the characters it lacks.
file(MAKE_DIRECTORY ${GORVASK_PACKAGE_DIR}/fonts)
foreach(font opentype/dosis/Dosis-ExtraBold.otf truetype/dejavu/DejaVuSans-Bold.ttf)
    cmake_path(GET font FILENAME name)
    find_file(GORVASK_FONT_${name} ${font} PATHS /usr/share/fonts /usr/local/share/fonts REQUIRED)
    file(CREATE_LINK ${GORVASK_FONT_${name}} ${GORVASK_PACKAGE_DIR}/fonts/${name} SYMBOLIC)
endforeach()

# The desktop's icons, which tools/render_icons draws from the game's logo at each size of the icon theme.
set(GORVASK_LOGO ${PROJECT_SOURCE_DIR}/assets/art/UI/Splash/logo.svg)
set(GORVASK_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(GORVASK_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
