# Copies a desktop build's res/ (HOST_RES) to WEB_RES for the browser: the music as Ogg Vorbis,
# an eighth of its size as WAV, since every byte of it is downloaded before the game starts.
file(REMOVE_RECURSE "${WEB_RES}")
file(COPY "${HOST_RES}/" DESTINATION "${WEB_RES}")
file(GLOB music "${WEB_RES}/Sound/BGM/*.wav")
foreach(wav IN LISTS music)
    string(REGEX REPLACE "\\.wav$" ".ogg" ogg "${wav}")
    execute_process(COMMAND "${OGGENC}" --quiet -q 3 -o "${ogg}" "${wav}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "oggenc could not compress ${wav}")
    endif()
    file(REMOVE "${wav}")
endforeach()
