quorvel_add_test(NAME tst_detailpartie SOURCES tst_detailpartie.cpp LIBS quorvel_logic)
