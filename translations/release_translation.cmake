# Compiles a translation (.ts) for the program with lrelease, and fails the build where an entry
# is unfinished or untranslated: a text that would show in Chinese in the English program.
#   cmake -DLRELEASE=lrelease -DTS=vexa_en.ts -DQM=vexa_en.qm -P release_translation.cmake
cmake_minimum_required(VERSION 3.22)
execute_process(COMMAND "${LRELEASE}" "${TS}" -qm "${QM}"
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lrelease failed on ${TS}:\n${said}")
endif()
if(said MATCHES "([0-9]+) unfinished" AND NOT CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${TS} has ${CMAKE_MATCH_1} unfinished entries:\n${said}")
endif()
if(said MATCHES "Ignored ([0-9]+) untranslated")
    message(FATAL_ERROR "${TS} has ${CMAKE_MATCH_1} untranslated entries:\n${said}")
endif()
