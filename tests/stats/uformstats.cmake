quorvel_add_test(NAME tst_uformstats SOURCES tst_uformstats.cpp LIBS quorvel_windows)
