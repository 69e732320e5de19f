# SPDX-License-Identifier: MIT
# The layer check on a small tree of faults: each include that breaks the layers is named,
# the allowed ones are not, and the check fails.
cmake_minimum_required(VERSION 3.25)
function(check layer may)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -DLAYER=${layer} -DMAY_INCLUDE=${may} -DNO_QT=ON
            -DSTAMP=${STAMP_DIR}/${layer}.stamp -P ${CHECK}
        RESULT_VARIABLE result ERROR_VARIABLE report)
    string(REGEX REPLACE "[ \t\r\n]+" " " report "${report}")
    if(result EQUAL 0 OR EXISTS ${STAMP_DIR}/${layer}.stamp)
        message(FATAL_ERROR "the check of ${layer}/ passed: ${report}")
    endif()
    set(expected ${ARGN})
    foreach(fault IN LISTS expected)
        string(FIND "${report}" "${fault}" at)
        if(at LESS 0)
            message(FATAL_ERROR "the check of ${layer}/ did not report \"${fault}\": ${report}")
        endif()
    endforeach()
    foreach(allowed "view/turns.h" "platform/graphics.h" "<vector>" "puzzle/board.h\"")
        string(FIND "${report}" "${allowed}" at)
        if(at GREATER_EQUAL 0)
            message(FATAL_ERROR "the check of ${layer}/ refused ${allowed}: ${report}")
        endif()
    endforeach()
endfunction()

file(REMOVE_RECURSE ${STAMP_DIR})
check(view "platform,puzzle"
    "view/turns.cpp: view/ may include from view/, platform/, puzzle/ only, not \"app/main_form.h\""
    "view/turns.cpp: \"../app/program.h\" climbs out of its folder"
    "view/turns.cpp: view/ includes no Qt header, not <QImage>")
check(platform ""
    "platform/canvas.cpp: platform/ may include from platform/ only, not \"view/board_view.h\"")
check(puzzle ""
    "puzzle/board.h: puzzle/ may include from puzzle/ only, not \"platform/rect.h\"")
