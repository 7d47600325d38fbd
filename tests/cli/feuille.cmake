quorvel_add_test(NAME tst_clifeuille SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_clifeuille.cpp
                 LIBS quorvel_logic TIMEOUT 300)
target_compile_definitions(tst_clifeuille PRIVATE QUORVEL_CLI="$<TARGET_FILE:quorvel-cli>")
add_dependencies(tst_clifeuille quorvel-cli)
