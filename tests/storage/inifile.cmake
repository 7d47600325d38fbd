quorvel_add_test(NAME tst_inifile SOURCES tst_inifile.cpp LIBS quorvel_logic)
