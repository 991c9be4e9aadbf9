# Packs assets/tables/ into the shipped database. The packer is built from the few files it needs, with their usual
# flags, so that the tables neither wait for the game nor are packed again when it changes.
set(engine_sources core/math core/shared reflect/enum reflect/json reflect/json_value reflect/source_text reflect/type
                   time/date_time)
list(TRANSFORM engine_sources REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/engine/\\0.cpp")
add_library(pack_tables_engine OBJECT ${engine_sources})
gorvask_use_headers(pack_tables_engine engine_headers)

set(store_sources authored_rows config_tables row_codec sql_connection table_packer table_sql)
list(TRANSFORM store_sources REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/data/store/\\0.cpp")
add_executable(pack_tables ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/unused_rules.cpp
                           ${PROJECT_SOURCE_DIR}/src/data/catalogue/content_rules.cpp
                           ${store_sources})
gorvask_use_headers(pack_tables game_headers)
target_link_libraries(pack_tables PRIVATE pack_tables_engine)
target_link_options(pack_tables PRIVATE LINKER:--unresolved-symbols=report-all)

# The list itself is a dependency, so that removing a file packs again too.
file(GLOB_RECURSE table_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/tables/*.json)
file(CONFIGURE OUTPUT table_files.txt CONTENT "${table_files}")
add_custom_command(OUTPUT ${GORVASK_PACKAGE_DIR}/vrk_database.db
                   COMMAND pack_tables assets/tables ${GORVASK_PACKAGE_DIR}/vrk_database.db
                   WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                   DEPENDS pack_tables ${table_files} ${CMAKE_CURRENT_BINARY_DIR}/table_files.txt
                   COMMENT "Packing the tables")
add_custom_target(game_tables DEPENDS ${GORVASK_PACKAGE_DIR}/vrk_database.db)
add_dependencies(game_package game_tables)
