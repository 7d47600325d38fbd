# Thin wrapper over CMake: every target first installs what is missing.
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
DEPS = qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
       ninja-build cmake g++ fonts-dejavu-core xvfb

.PHONY: all deps configure build run test format install clean

all: build

deps:
	@scripts/install-deps.sh $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program works in its current folder: run/ holds its files and the help page.
run: build
	@mkdir -p run
	@rm -rf run/html && cp -r html run/html
	@cd run && ../$(BUILD)/quorvel

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	@rm -rf $(BUILD) run
