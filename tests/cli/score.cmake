quorvel_add_test(NAME tst_cliscore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cliscore.cpp LIBS Qt6::Core)
target_compile_definitions(tst_cliscore PRIVATE QUORVEL_CLI="$<TARGET_FILE:quorvel-cli>")
add_dependencies(tst_cliscore quorvel-cli)
