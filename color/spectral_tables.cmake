# Writes the CIE table of data/cie_d65_10deg_5nm.csv as C++ initialisers, one row a line, so the
# CSV file stays the one source of the values the colour library compiles in.
function(vexa_spectral_table csv out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${csv}")
    file(STRINGS "${csv}" lines)
    list(POP_FRONT lines)  # the title line
    set(rows "// Made by the build from ${csv}; edit that file, not this one.\n")
    foreach(line IN LISTS lines)
        if(line STREQUAL "")
            continue()
        endif()
        string(REPLACE "," ", " values "${line}")
        string(APPEND rows "{${values}},\n")
    endforeach()
    file(CONFIGURE OUTPUT "${out}" CONTENT "${rows}" @ONLY)
endfunction()
