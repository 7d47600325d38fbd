# quorvel_sources(TARGET name FILES base...) adds base.cpp/base.h of this folder
# to the target, for each base whose .cpp exists yet.
function(quorvel_sources)
    cmake_parse_arguments(S "" "TARGET" "FILES" ${ARGN})
    foreach(f ${S_FILES})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${f}.cpp)
            target_sources(${S_TARGET} PRIVATE ${f}.cpp ${f}.h)
        endif()
    endforeach()
endfunction()
