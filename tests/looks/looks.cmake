# Not a test: the README's screenshots on a five-player evening (scripts/captures.sh).
add_executable(capture_soiree capture_soiree.cpp)
target_link_libraries(capture_soiree PRIVATE quorvel_windows)
target_include_directories(capture_soiree PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# The seven windows on an evening sheet, at 100 % and at 200 %, in French, and
# at 100 % in English. Each run has a working folder of its own.
quorvel_add_test(NAME tst_apparence SOURCES tst_apparence.cpp LIBS quorvel_windows)
target_include_directories(tst_apparence PRIVATE ${PROJECT_SOURCE_DIR}/tests)
get_test_property(tst_apparence ENVIRONMENT environnement)
foreach(variante x2 en)
    set(workdir ${CMAKE_CURRENT_BINARY_DIR}/tst_apparence_${variante}.work)
    file(MAKE_DIRECTORY ${workdir} ${workdir}/xdg)
    string(REPLACE "${CMAKE_CURRENT_BINARY_DIR}/tst_apparence.work" "${workdir}" env
           "${environnement}")
    if(variante STREQUAL "x2")
        string(REPLACE "QT_SCALE_FACTOR=1" "QT_SCALE_FACTOR=2" env "${env}")
    else()
        string(REPLACE "C.UTF-8" "en_US.UTF-8" env "${env}")
    endif()
    add_test(NAME tst_apparence_${variante} COMMAND tst_apparence WORKING_DIRECTORY ${workdir})
    set_tests_properties(tst_apparence_${variante} PROPERTIES TIMEOUT 120 ENVIRONMENT "${env}")
endforeach()
