# SPDX-License-Identifier: MIT
# Runs a fuzzer for a bounded time on a fresh copy of its seed corpora, so seeds stay untouched.
# Expects FUZZER, WORK_DIR, CORPORA (a ;-list of seed files and directories of them, missing ones
# skipped) and OPTIONS.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/corpus" "${WORK_DIR}/artifacts")
foreach(seed IN LISTS CORPORA)
    if(IS_DIRECTORY "${seed}")
        file(GLOB seeds LIST_DIRECTORIES false "${seed}/*")
        file(COPY ${seeds} DESTINATION "${WORK_DIR}/corpus")
    elseif(EXISTS "${seed}")
        file(COPY "${seed}" DESTINATION "${WORK_DIR}/corpus")
    endif()
endforeach()

separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(
    COMMAND "${FUZZER}" ${options} "-artifact_prefix=${WORK_DIR}/artifacts/" "${WORK_DIR}/corpus"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); inputs kept in ${WORK_DIR}/artifacts")
endif()
