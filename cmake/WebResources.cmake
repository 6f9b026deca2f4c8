# Copies a desktop build's res/ (HOST_RES) to WEB_RES for the browser, where every byte is
# downloaded before the game starts: the music as Ogg Vorbis, an eighth of its size as WAV, and
# the font cut down to the characters the game shows (SUBSET_FONT, which also checks that every
# character of the text tables keeps its glyph; SOURCE_DIR for the signs the code writes, read
# whenever res/ changes: a sign new to the code alone is taken at the next change or clean build).
file(REMOVE_RECURSE "${WEB_RES}")
file(COPY "${HOST_RES}/" DESTINATION "${WEB_RES}")
execute_process(
    COMMAND "${SUBSET_FONT}" "${HOST_RES}/Font/FontKorean.ttf" "${WEB_RES}/Font/FontKorean.ttf" "${HOST_RES}/XML"
            "${SOURCE_DIR}/src"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The font could not be cut down to the game's characters")
endif()
file(GLOB music "${WEB_RES}/Sound/BGM/*.wav")
foreach(wav IN LISTS music)
    string(REGEX REPLACE "\\.wav$" ".ogg" ogg "${wav}")
    execute_process(COMMAND "${OGGENC}" --quiet -q 3 -o "${ogg}" "${wav}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "oggenc could not compress ${wav}")
    endif()
    file(REMOVE "${wav}")
endforeach()
