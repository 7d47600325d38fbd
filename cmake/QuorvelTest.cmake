# quorvel_add_test(NAME name SOURCES ... LIBS ...)
# Each test runs offscreen, in French-neutral C.UTF-8, in a working folder of
# its own (the program writes into its working folder), with a timeout.
function(quorvel_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
    target_compile_definitions(${T_NAME} PRIVATE
        QUORVEL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set(workdir ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.work)
    file(MAKE_DIRECTORY ${workdir} ${workdir}/xdg)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${workdir})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${workdir}/xdg;LC_ALL=C.UTF-8;LANG=C.UTF-8;LANGUAGE=;QT_SCALE_FACTOR=1")
endfunction()
