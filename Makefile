# Kugelwerk BL: the two commands of the README, and a few more for developers.
#   make run [FILE=...]   install what is missing, build, start the program
#   make test             install what is missing, build, run every test, then
#                         the core tests again under AddressSanitizer + UBSan
#   make install          optimised build installed under PREFIX (/usr/local)
#   make deb              the Debian package (optimised build), kugelwerkbl_*.deb
#   make bench            benchmarks (optimised build)
#   make test-asan        core tests under AddressSanitizer + UBSan
#   make fuzz             libFuzzer targets (clang), FUZZ_SECONDS per target
#   make demo             rebuild the bundled demo season data/demo.bltip

BUILD      ?= build
JOBS       ?= $(shell nproc)
FILE       ?= data/demo.bltip
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local
CMAKE_GEN  := -G Ninja

.PHONY: all deps configure build run test test-main bench test-asan fuzz clean format demo \
	release install deb

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/src/kugelwerkbl ]; then \
	  $(BUILD)/src/kugelwerkbl $(FILE); \
	else \
	  $(BUILD)/src/kugelwerkbl-cli --help; \
	fi

test: test-main test-asan

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The optimised build that is installed and packaged (no tests).
release: deps
	cmake -S . -B build-release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DKW_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build build-release -j $(JOBS)

install: release
	cmake --install build-release --prefix $(PREFIX)
	-update-mime-database $(PREFIX)/share/mime >/dev/null 2>&1
	-update-desktop-database $(PREFIX)/share/applications >/dev/null 2>&1

deb: release
	cd build-release && cpack -G DEB
	cp build-release/kugelwerkbl_*.deb .
	@ls kugelwerkbl_*.deb

bench: deps
	cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DKW_BENCH=ON -DKW_TESTS=OFF -DKW_WITH_UI=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# The sanitizer build is lean: the core, the command-line tool and the core
# tests only (no window, no integration tests), optimised a little and with
# line tables only, which keeps both compiling and running quick.
test-asan: deps
	cmake -S . -B build-asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=None -DKW_SANITIZE=ON -DKW_WITH_UI=OFF \
	  "-DCMAKE_CXX_FLAGS=-O1 -g1" "-DCMAKE_C_FLAGS=-O1 -g1"
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -L core

fuzz: deps
	@tools/install-deps.sh tools/packages-fuzz.txt
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKW_FUZZ=ON -DKW_TESTS=OFF -DKW_WITH_UI=OFF
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; n=$$(basename $$f); mkdir -p build-fuzz/corpus/$$n; \
	  seeds=; [ -d fuzz/corpus/$$n ] && seeds=fuzz/corpus/$$n; \
	  echo "== $$n ($(FUZZ_SECONDS) s)"; \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build-fuzz/corpus/$$n $$seeds \
	    > build-fuzz/$$n.log 2>&1; rc=$$?; tail -3 build-fuzz/$$n.log; \
	  [ $$rc -eq 0 ] || { echo "$$n failed, see build-fuzz/$$n.log"; exit 1; }; \
	done

demo: build
	rm -f data/demo.bltip data/demo.bltip.bak
	$(BUILD)/src/kugelwerkbl-cli demo data/demo.bltip

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-bench build-asan build-fuzz build-release
