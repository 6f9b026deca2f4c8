# The game's resources, gathered in res/ next to the executable:
# the data tables from data/ and the font; generated art and sound join them.

set(ORLUMET_RES_DIR "${CMAKE_BINARY_DIR}/res")

file(GLOB_RECURSE ORLUMET_DATA_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*")
set(ORLUMET_DATA_STAMP "${CMAKE_BINARY_DIR}/data.stamp")
add_custom_command(
    OUTPUT "${ORLUMET_DATA_STAMP}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/data" "${ORLUMET_RES_DIR}"
    COMMAND ${CMAKE_COMMAND} -E touch "${ORLUMET_DATA_STAMP}"
    DEPENDS ${ORLUMET_DATA_FILES}
    COMMENT "Copying game data into res/")

# The pixel font, installed by scripts/install-deps; Nanum when it could not be had.
find_file(ORLUMET_FONT_FILE NAMES Galmuri11.ttf
          PATHS /usr/local/share/fonts/galmuri /usr/share/fonts/truetype/galmuri NO_DEFAULT_PATH)
if(NOT ORLUMET_FONT_FILE)
    find_file(ORLUMET_FONT_FILE NAMES NanumGothic.ttf PATHS /usr/share/fonts/truetype/nanum NO_DEFAULT_PATH)
endif()
set(ORLUMET_FONT_OUT "${ORLUMET_RES_DIR}/Font/FontKorean.ttf")
if(ORLUMET_FONT_FILE)
    add_custom_command(
        OUTPUT "${ORLUMET_FONT_OUT}"
        COMMAND ${CMAKE_COMMAND} -E copy "${ORLUMET_FONT_FILE}" "${ORLUMET_FONT_OUT}"
        DEPENDS "${ORLUMET_FONT_FILE}"
        COMMENT "Copying the font into res/")
else()
    message(WARNING "No font found: run scripts/install-deps. Labels will be empty.")
    set(ORLUMET_FONT_OUT "")
endif()

# The tables and the font apart from the generated art and sound (the fuzz seeds need no sound).
add_custom_target(orlumet_data DEPENDS "${ORLUMET_DATA_STAMP}" ${ORLUMET_FONT_OUT})
add_custom_target(orlumet_resources ALL)
add_dependencies(orlumet_resources orlumet_data)
if(TARGET orlumet)
    add_dependencies(orlumet orlumet_resources)
endif()
