# Two commands for a fresh Debian machine:
#   make        install missing packages, build build/libqorvex.so, run the examples
#   make test   the same, then the whole test suite through CTest
# and for the reliability gates:
#   make sanitize  library and test suite with AddressSanitizer, LeakSanitizer
#                  and UndefinedBehaviorSanitizer (first error stops), in $(SAN_BUILD)
#   make fuzz      the libFuzzer targets of tests/fuzz, FUZZ_SECONDS each, in $(FUZZ_BUILD)
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build examples test bench clean sanitize fuzz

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

# A build type of its own so the Release -O2 does not override -O1; the
# Fortran bridge is instrumented too. Suppressions cover third-party run
# times only (see the file).
SAN_BUILD ?= build-sanitize
SAN_FLAGS  = -O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all
SAN_ENV    = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
             UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
             LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitize/lsan.supp:print_suppressions=0

sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DQV_BENCH=OFF \
	  -DCMAKE_C_FLAGS="$(SAN_FLAGS)" -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" -DCMAKE_Fortran_FLAGS="$(SAN_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SAN_FLAGS)"
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && $(SAN_ENV) ctest -j $(JOBS) --output-on-failure --timeout 600

# The text readers compiled again by clang with coverage and sanitizers; the
# rest of the library from the main build's static archive (see
# tests/fuzz/CMakeLists.txt).
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz: build
	@CC=clang CXX=clang++ cmake -S tests/fuzz -B $(FUZZ_BUILD) -G Ninja \
	  -DQV_GCC_ARCHIVE=$(abspath $(BUILD))/libqorvex_archive.a
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
