# Quintora: the two commands a developer needs are `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2

SANITIZE_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

.PHONY: all deps configure build run test bench clean test-sanitize fuzz-build fuzz fuzz-ci manual package

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	cd $(BUILD_DIR)/bin && ./quintora

test: build
	scripts/check-deps.sh $(BUILD_DIR)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The whole suite once more, in a second tree built with the address and undefined-behaviour sanitizers.
# Leaks inside Qt's own libraries are suppressed (scripts/lsan.supp); the program's own are not.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DQUINTORA_BUILD_BENCHMARKS=OFF -DQUINTORA_MANUAL=OFF
	cmake --build $(SANITIZE_DIR) -j$(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j$(JOBS)

# The libFuzzer targets (clang), in a tree of their own.
fuzz-build:
	@scripts/install-deps.sh --fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_COMPILER=clang++ -DQUINTORA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j$(JOBS)
	scripts/check-deps.sh $(FUZZ_DIR) scripts/install-deps.sh --fuzz

# Each target for FUZZ_SECONDS on its seed corpus (fuzz/corpus/).
fuzz: fuzz-build
	scripts/fuzz.sh $(FUZZ_DIR) -max_total_time=$(FUZZ_SECONDS)

# Each target for 10,000 inputs, as CI runs them.
fuzz-ci: fuzz-build
	scripts/fuzz.sh $(FUZZ_DIR) -runs=10000

# The manual "Quintora.pdf" beside the program (the build makes it too; this makes only it).
manual: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target manual

# The Debian package in $(BUILD_DIR), checked: the desktop entry, the AppStream data, lintian.
package: build
	@scripts/install-deps.sh --package
	cd $(BUILD_DIR) && cpack
	scripts/check-package.sh $(BUILD_DIR)

bench: build
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR)
