# Thin wrapper over CMake. `make run` and `make test` do the whole set-up on a
# fresh Debian machine: they install what is missing, configure, build, then
# start the game or run every test.
#   BUILD=release (default, g++), BUILD=sanitize (clang with ASan + UBSan),
#   BUILD=sanitize-gcc (g++ with ASan + UBSan) or BUILD=clang (Release with
#   Debian's clang instead of g++)
#   ARGS=...      extra arguments for `make run`
#   make soak SEED=n EVENTS=n   the game played by a seeded monkey (default 1, 100000)
#   make install PREFIX=dir     the program, its assets, a desktop entry and an icon (default /usr/local)
#   make fuzz FUZZ_SECONDS=n    every fuzz target for n seconds (default 60; FUZZ_SEED=n repeats a run)
#   make web                    the browser build (emscripten) into build/web/site
#   make web-run [PORT=n]       serves build/web/site on this machine (default port 8080)
#   make web-test               the browser test (headless chromium, a phone's screen)
#   make format / make format-check   formats the C++ sources as .clang-format says / lists those that differ
#   make shots [SHAPES="WxH ..."] a screenshot of every screen at every supported screen shape,
#                                 in $(DIR)/shots/WxH/ (scripts/shots)

BUILD ?= release
JOBS  ?= $(shell nproc)
DIR   := build/$(BUILD)
# ccache (when installed) shares compiled objects between clones of the tree:
# paths below the clone's parent are hashed relative to the build folder.
export CCACHE_BASEDIR ?= $(abspath $(CURDIR)/..)
export CCACHE_NOHASHDIR ?= true

ifeq ($(BUILD),sanitize)
  # clang with ASan + UBSan: the one build that checks both the second compiler
  # and the sanitizers. -O1 and line tables keep it quick to build and still
  # give every report its file and line.
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUMBRA_SANITIZE=ON -DVELUMBRA_BUILD_BENCH=OFF \
                 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
                 "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG"
else ifeq ($(BUILD),sanitize-gcc)
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUMBRA_SANITIZE=ON -DVELUMBRA_BUILD_BENCH=OFF
else ifeq ($(BUILD),clang)
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELUMBRA_BUILD_BENCH=OFF
else
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release
endif

.PHONY: all deps configure build run test bench soak install fuzz shots clean web web-deps web-run web-test format format-check

all: build

deps:
	@scripts/install-deps

# Ninja when it is there (scripts/install-deps installs it), else make.
GENERATOR := $(if $(shell command -v ninja),-G Ninja,)

$(DIR)/CMakeCache.txt:
	cmake -S . -B $(DIR) $(GENERATOR) $(CMAKE_FLAGS)

configure: deps $(DIR)/CMakeCache.txt

build: configure
	cmake --build $(DIR) -j $(JOBS)

run: build
	$(DIR)/app/velumbra $(ARGS)

test: build
	cd $(DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

format: deps
	scripts/format-check --fix

format-check: deps
	scripts/format-check

shots: build
	scripts/shots $(DIR)/app/velumbra $(DIR)/shots $(SHAPES)

bench: build
	@for b in $(DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2 || true; done

SEED   ?= 1
EVENTS ?= 100000
HEADLESS_ENV := VELUMBRA_ASSETS=$(CURDIR)/$(DIR)/assets SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0

soak: build
	$(HEADLESS_ENV) $(DIR)/tests/velumbra_soak --seed $(SEED) --events $(EVENTS)

PREFIX ?= /usr/local

install: build
	cmake --install $(DIR) --prefix $(PREFIX)

# libFuzzer targets (clang, ASan + UBSan), each run FUZZ_SECONDS over its corpus.
FUZZ_SECONDS ?= 60
FUZZ_SEED ?=
FUZZ_DIR := build/fuzz
fuzz: deps
	@[ -f $(FUZZ_DIR)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELUMBRA_FUZZ=ON \
	  -DVELUMBRA_BUILD_TESTS=OFF -DVELUMBRA_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_SEED)

# The browser build. Its libraries are built once per version by
# scripts/build-web-deps (cached in ~/.cache/velumbra-web); the assets are
# the release build's (assetgen runs on the host).
WEB_DIR := build/web
WEB_NODE_PATH = $(shell dirname "$$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn$$')")
web-deps:
	@scripts/install-web-deps

web: web-deps
	@[ -f build/release/CMakeCache.txt ] || cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release --target velumbra_assets -j $(JOBS)
	JOBS=$(JOBS) scripts/build-web-deps $(WEB_DIR)/web-deps.cmake
	@[ -f $(WEB_DIR)/CMakeCache.txt ] || NODE_PATH=$(WEB_NODE_PATH) emcmake cmake -S . -B $(WEB_DIR) \
	  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
	  -DVELUMBRA_WEB_DEPS=$(CURDIR)/$(WEB_DIR)/web-deps.cmake -DVELUMBRA_WEB_ASSETS=$(CURDIR)/build/release/assets
	NODE_PATH=$(WEB_NODE_PATH) cmake --build $(WEB_DIR) -j $(JOBS)

PORT ?= 8080
HOST ?= 127.0.0.1
web-run: web
	node web/serve.js $(WEB_DIR)/site $(PORT) $(HOST)

# The reference bouquet comes from the release build's `velumbra render`.
web-test: web
	cmake --build build/release --target velumbra -j $(JOBS)
	cd tests/web && node browser-test.js $(CURDIR)/$(WEB_DIR)/site $(CURDIR)/build/release/app/velumbra

clean:
	rm -rf build
