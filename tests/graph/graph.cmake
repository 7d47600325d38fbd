quorvel_add_test(NAME tst_echelle SOURCES tst_echelle.cpp LIBS quorvel_logic)
