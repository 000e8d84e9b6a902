# Two commands for a fresh Debian machine:
#   make        install missing packages, build build/libqorvex.so, run the examples
#   make test   the same, then the whole test suite through CTest
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build examples test bench clean

all: examples

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

examples: build
	@cmake --build $(BUILD) --target run-examples

test: examples
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

clean:
	@rm -rf $(BUILD)
