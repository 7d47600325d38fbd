quorvel_add_test(NAME tst_feuillesabimees SOURCES tst_feuillesabimees.cpp LIBS quorvel_windows
                 TIMEOUT 300)
target_include_directories(tst_feuillesabimees PRIVATE ${PROJECT_SOURCE_DIR}/tests)
quorvel_add_test(NAME tst_ecrituresechouees SOURCES tst_ecrituresechouees.cpp LIBS quorvel_windows)
target_include_directories(tst_ecrituresechouees PRIVATE ${PROJECT_SOURCE_DIR}/tests)
