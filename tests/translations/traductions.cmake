# Every window's texts under each language: the language is chosen once per
# process, so the same program runs once with "--lang en" and once with "--lang fr".
quorvel_add_test(NAME tst_traductions SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_traductions.cpp
    LIBS quorvel_windows)
target_include_directories(tst_traductions PRIVATE ${PROJECT_SOURCE_DIR}/tests)
get_test_property(tst_traductions ENVIRONMENT environnement)
get_test_property(tst_traductions TIMEOUT delai)
foreach(langue en fr)
    add_test(NAME tst_traductions_${langue} COMMAND tst_traductions --lang ${langue}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/tst_traductions.work)
    set_tests_properties(tst_traductions_${langue} PROPERTIES
        TIMEOUT ${delai} ENVIRONMENT "${environnement}")
endforeach()
