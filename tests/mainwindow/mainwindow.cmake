quorvel_add_test(NAME tst_aidecomptage SOURCES tst_aidecomptage.cpp LIBS quorvel_logic)
quorvel_add_test(NAME tst_cyclefeuille SOURCES tst_cyclefeuille.cpp LIBS quorvel_logic)
target_include_directories(tst_cyclefeuille PRIVATE ${PROJECT_SOURCE_DIR}/tests)
quorvel_add_test(NAME tst_upopup SOURCES tst_upopup.cpp LIBS quorvel_windows)
quorvel_add_test(NAME tst_umainform SOURCES tst_umainform.cpp LIBS quorvel_windows)
target_include_directories(tst_umainform PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# Not a test: grabs the main window with a loaded sheet to a PNG for the README.
#   QT_QPA_PLATFORM=offscreen capture_fenetre docs/images/fenetre-principale.png
add_executable(capture_fenetre capture_fenetre.cpp)
target_link_libraries(capture_fenetre PRIVATE quorvel_windows)
target_include_directories(capture_fenetre PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(capture_fenetre PRIVATE
    QUORVEL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
