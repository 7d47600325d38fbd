# Installs the build into a temporary prefix with `cmake --install` and checks
# what lands where. It needs the two programs built first, as `make test` does.
quorvel_add_test(NAME tst_installation SOURCES tst_installation.cpp LIBS Qt6::Gui TIMEOUT 180)
target_compile_definitions(tst_installation PRIVATE
    QUORVEL_CMAKE="${CMAKE_COMMAND}"
    QUORVEL_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(tst_installation quorvel quorvel-cli)
