# The everyday commands. Each installs what it needs first.
JOBS ?= 2
GENERATOR := -G Ninja
RELEASE_DIR := build/release
TEST_DIR := build/test
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 30

.PHONY: all deps build run test bench fuzz install package screenshots clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DPACEWRIGHT_TESTS=OFF -DPACEWRIGHT_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	$(RELEASE_DIR)/pacewright --plan examples/marathon-16-weeks.json --user examples/users/Sample\ Runner.user.json

test: deps
	npm ci --prefix tools --no-audit --no-fund
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DPACEWRIGHT_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(RELEASE_DIR)/bench/pacewright_bench
	@if [ -x $(RELEASE_DIR)/bench/pacewright_gui_bench ]; then QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bench/pacewright_gui_bench; fi
	@if [ -x $(RELEASE_DIR)/bench/bare_qt_window ]; then \
		bench/gui/cold_start.sh $(RELEASE_DIR)/pacewright $(RELEASE_DIR)/bench/bare_qt_window examples/marathon-16-weeks.json; fi

fuzz: deps
	CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACEWRIGHT_FUZZ=ON \
		-DPACEWRIGHT_GUI=OFF -DPACEWRIGHT_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for target in $(FUZZ_DIR)/fuzz/fuzz_*; do \
		name=$$(basename $$target); corpus=$(FUZZ_DIR)/corpus/$$name; mkdir -p $$corpus; \
		seeds=fuzz/seeds/$${name#fuzz_}; [ -d $$seeds ] || seeds=; \
		echo "== $$name for $(FUZZ_SECONDS) s"; \
		$$target -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -print_final_stats=1 $$corpus $$seeds || exit 1; \
	done

PREFIX ?= /usr/local
install: build
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# A Debian package of the release build, in build/release.
package: build
	cd $(RELEASE_DIR) && cpack

# The README's picture of the main window, taken under a virtual X server.
screenshots: build
	scripts/screenshots $(RELEASE_DIR)/pacewright

clean:
	rm -rf build
