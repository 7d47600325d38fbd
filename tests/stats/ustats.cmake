quorvel_add_test(NAME tst_ustats SOURCES tst_ustats.cpp LIBS quorvel_logic)
