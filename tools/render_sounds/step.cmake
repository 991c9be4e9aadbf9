# Linked from the few sources it needs, so that the sounds are not rendered again whenever the game changes.
file(GLOB reflection CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/engine/reflect/*.cpp)
set(engine ${PROJECT_SOURCE_DIR}/src/engine)
add_executable(render_sounds ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${reflection} ${engine}/audio/synth.cpp
               ${engine}/core/math.cpp ${engine}/core/random.cpp ${engine}/core/services.cpp ${engine}/core/shared.cpp
               ${engine}/time/date_time.cpp)
gorvask_use_headers(render_sounds engine_headers)

file(GLOB banks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.json)
foreach(bank ${banks})
    get_filename_component(name ${bank} NAME_WE)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/sounds_${name}.stamp)
    add_custom_command(OUTPUT ${stamp} DEPENDS render_sounds ${bank} COMMENT "Rendering the sounds of ${name}.json"
                       COMMAND render_sounds ${bank} ${GORVASK_PACKAGE_DIR}/compiled/sounds
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    list(APPEND sound_stamps ${stamp})
endforeach()
add_custom_target(sounds DEPENDS ${sound_stamps})
add_dependencies(game_package sounds)
