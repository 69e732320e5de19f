# SPDX-License-Identifier: MIT
# The layers go one way: app -> view -> platform -> puzzle. velmo_layer(target folder
# MAY_INCLUDE ... [NO_QT]) checks the folder's includes before the target compiles, and again
# whenever one of its files changes (cmake/check_layer.cmake says what is checked). The check
# itself finds the folder's files anew: a new file comes in with a change to one that includes
# it or to the folder's CMakeLists.txt.
function(velmo_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "NO_QT" "" "MAY_INCLUDE")
    file(GLOB_RECURSE files "${PROJECT_SOURCE_DIR}/${folder}/*.h"
        "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    string(MAKE_C_IDENTIFIER "${folder}" name)
    string(REPLACE ";" "," may "${arg_MAY_INCLUDE}")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLAYER=${folder}
            -DMAY_INCLUDE=${may} -DNO_QT=${arg_NO_QT} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
        COMMENT "Checking the includes of ${folder}/"
        VERBATIM)
    add_custom_target(${name}_layer DEPENDS "${stamp}")
    add_dependencies(${target} ${name}_layer)
endfunction()
