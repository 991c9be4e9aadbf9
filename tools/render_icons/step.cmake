# The desktop's icons, drawn from the game's logo. Built from the few files it needs, like the other steps.
set(engine ${PROJECT_SOURCE_DIR}/src/engine)
add_executable(render_icons ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${engine}/render/backend/svg_drawing.cpp
               ${engine}/render/bitmap.cpp ${engine}/core/log.cpp ${engine}/core/math.cpp)
gorvask_use_headers(render_icons engine_headers)
target_link_options(render_icons PRIVATE LINKER:--unresolved-symbols=report-all)

set(icons_stamp ${CMAKE_CURRENT_BINARY_DIR}/icons.stamp)
add_custom_command(OUTPUT ${icons_stamp}
                   COMMAND render_icons ${GORVASK_LOGO} ${GORVASK_ICON_DIR} ${GORVASK_ICON_SIZES}
                   COMMAND ${CMAKE_COMMAND} -E touch ${icons_stamp}
                   DEPENDS render_icons ${GORVASK_LOGO} COMMENT "Drawing the desktop's icons")
add_custom_target(desktop_icons ALL DEPENDS ${icons_stamp})
