# Not a test: the README's screenshots on a five-player evening (scripts/captures.sh).
add_executable(capture_soiree capture_soiree.cpp)
target_link_libraries(capture_soiree PRIVATE quorvel_windows)
target_include_directories(capture_soiree PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# The seven windows on an evening sheet, at 100 % and at 200 %.
quorvel_add_test(NAME tst_apparence SOURCES tst_apparence.cpp LIBS quorvel_windows)
target_include_directories(tst_apparence PRIVATE ${PROJECT_SOURCE_DIR}/tests)
get_test_property(tst_apparence ENVIRONMENT environnement)
string(REPLACE "QT_SCALE_FACTOR=1" "QT_SCALE_FACTOR=2" environnement2 "${environnement}")
set(workdir2 ${CMAKE_CURRENT_BINARY_DIR}/tst_apparence_x2.work)
file(MAKE_DIRECTORY ${workdir2} ${workdir2}/xdg)
string(REPLACE "${CMAKE_CURRENT_BINARY_DIR}/tst_apparence.work" "${workdir2}" environnement2
       "${environnement2}")
add_test(NAME tst_apparence_x2 COMMAND tst_apparence WORKING_DIRECTORY ${workdir2})
set_tests_properties(tst_apparence_x2 PROPERTIES TIMEOUT 120 ENVIRONMENT "${environnement2}")
