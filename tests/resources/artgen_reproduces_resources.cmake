# SPDX-License-Identifier: MIT
# Regenerates the art into a scratch directory and fails if any committed file differs.
# Expects -DARTGEN=<generator> -DSCRATCH=<directory> -DCOMMITTED=<resources directory>.

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${ARTGEN}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "velmo-artgen failed: ${status}")
endif()

file(GLOB_RECURSE generated RELATIVE "${SCRATCH}" "${SCRATCH}/*")
if(NOT generated)
    message(FATAL_ERROR "velmo-artgen wrote nothing")
endif()
foreach(name IN LISTS generated)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                            "${SCRATCH}/${name}" "${COMMITTED}/${name}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(SEND_ERROR "${name} differs from the generator's output; build the art target and commit the result")
    endif()
endforeach()
