foreach(t tst_calculescore tst_reglescore tst_etat tst_entiers tst_langue)
    quorvel_add_test(NAME ${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp LIBS quorvel_logic)
endforeach()
