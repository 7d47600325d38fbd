quorvel_add_test(NAME tst_echelle SOURCES tst_echelle.cpp LIBS quorvel_logic)
quorvel_add_test(NAME tst_ugraph SOURCES tst_ugraph.cpp LIBS quorvel_windows)
