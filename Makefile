# Thin front over CMake. Every target first installs any missing Debian
# package: run what the program needs (deps), the test targets the test
# tools besides (test-deps).
BUILD      ?= build
# The folder make run starts the program in: its program folder, where the
# player's settings and files live (vindra.ini, inst.pap, instbkup.kup, the
# hand-in's files). Not a build folder, so make clean leaves it.
PROGRAM_DIR ?= program
ASAN_BUILD ?= build-asan
# The parallel jobs of a build and of a test run (default: every core).
JOBS       ?= $(shell nproc)
# WERROR=ON turns compiler warnings into errors (CI sets it).
WERROR     ?= OFF
# UNITY=ON compiles each target as a few large units (CMake's unity build),
# much faster from scratch; UNITY=OFF compiles every file on its own
# includes. Unset, a build folder keeps what it was made with (a new one:
# OFF). CI builds `make test` as a unity build.
UNITY      ?=
UNITY_FLAG := $(if $(UNITY),-DCMAKE_UNITY_BUILD=$(UNITY))

# The package names are Debian 12's (bookworm).
# What building and running the program needs, installed with apt's
# defaults: the build tools, the libraries (libxcb for the window ownership
# and the window frames on X, libcups for every question to the print
# system on connections of the program's own and for the player's print
# settings, libcurl for HTTPS), Qt's translations (its own dialogs in
# Swedish), the fonts that stand in for the designed fonts (Liberation
# Sans/Serif/Mono, DejaVu Sans) and the desktop's browser opener.
PKGS := cmake g++ make qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n \
        libcurl4-openssl-dev libssl-dev libcups2-dev \
        fontconfig fonts-liberation fonts-dejavu-core xdg-utils
# What the tests, the benchmarks and the checks need besides, installed
# without recommended packages (cups-daemon's would bring printer discovery
# and colour management as system services): GoogleTest, Google Benchmark,
# cpp-httplib for the fake operator server, the PDF tools that the printout
# tests read their output with, the virtual X server and the window managers
# the window tests run on (openbox; metacity, GNOME's, for the tests of
# where windows appear once more), the print system whose private
# scheduler the print tests start (cups-daemon, cups-client), and the style
# and include checks' tools.
TEST_PKGS := libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev pkg-config \
             poppler-utils xvfb xauth openbox metacity cups-daemon cups-client clang-format python3

# Root installs directly, everyone else through sudo.
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Leaks are not checked (Qt keeps allocations until exit); any undefined
# behaviour stops the test that caused it.
SAN_ENV := ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps test-deps configure build run test test-asan test-asan-core bench check-includes format-check clean

# $(call install_missing,<packages>,<apt-get install options>) installs those
# of the packages that are not installed yet.
install_missing = @missing=$$(for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  if [ -n "$(SUDO)" ] && ! command -v sudo >/dev/null 2>&1; then \
	    echo "Missing packages need root: install them as root, or install sudo."; exit 1; \
	  fi; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $(2) $$missing; \
	fi

# What the program needs (make run).
deps:
	$(call install_missing,$(PKGS),)

# What the tests need besides: every target but run and clean installs it.
test-deps: deps
	$(call install_missing,$(TEST_PKGS),--no-install-recommends)

# A build folder serves both: make run configures it for the program alone
# (VINDRA_TESTS=OFF), every test target for everything.
CONFIGURE = cmake -S . -B $(1) -DVINDRA_WERROR=$(WERROR) $(UNITY_FLAG)

configure: test-deps
	$(call CONFIGURE,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVINDRA_TESTS=ON

# The program, every test program and every benchmark.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, on what it needs alone: no test tool is installed and
# no test program or benchmark is built before it starts. It starts in its
# program folder; one made anew takes over the player's files from the build
# folder, where make run started the program before.
PLAYER_FILES := vindra.ini inst.pap instbkup.kup
# $(call take_over_player_files,<always or only with files>): a program
# folder that does not exist yet is made, with the player's files that the
# build folder holds, always or only when it holds one. A folder that exists
# is left as it is. A file that cannot be taken over stops make.
take_over_player_files = @if [ ! -d "$(PROGRAM_DIR)" ]; then \
	  files=; for f in $(PLAYER_FILES); do [ ! -f "$(BUILD)/$$f" ] || files="$$files $$f"; done; \
	  if [ -n "$$files" ] || [ "$(1)" = always ]; then \
	    mkdir -p "$(PROGRAM_DIR)" || exit 1; \
	    for f in $$files; do cp -p "$(BUILD)/$$f" "$(PROGRAM_DIR)/" || exit 1; done; \
	    [ -z "$$files" ] || echo "Taken over into $(PROGRAM_DIR)/ from $(BUILD)/:$$files"; \
	  fi; \
	fi
run: deps
	$(call CONFIGURE,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVINDRA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target vindra
	$(call take_over_player_files,always)
	cd "$(PROGRAM_DIR)" && "$(abspath $(BUILD))/vindra"

# The window tests run on private virtual X servers (xvfb-run, the xcb
# platform) with openbox beside each, the platform's tests on bare ones too;
# QT_QPA_PLATFORM=offscreen runs them without one.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test once more in a Debug build (Table bounds checks on) under
# AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder.
test-asan: test-deps
	$(call CONFIGURE,$(ASAN_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DVINDRA_SANITIZE=ON -DVINDRA_TESTS=ON
	$(SAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j $(JOBS)

# The sanitizers over the plain-C++ tests only (the model, the row engine and
# every algorithm core): a short build, which CI runs on small machines.
test-asan-core: test-deps
	$(call CONFIGURE,$(ASAN_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DVINDRA_SANITIZE=ON -DVINDRA_TESTS=ON
	$(SAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS) --target model_tests
	@cd $(ASAN_BUILD)/tests; pids=; \
	for i in $$(seq 0 $$(($(JOBS) - 1))); do \
	  $(SAN_ENV) GTEST_TOTAL_SHARDS=$(JOBS) GTEST_SHARD_INDEX=$$i ./model_tests --gtest_brief=1 \
	    > model_tests.shard$$i.log 2>&1 & pids="$$pids $$!"; \
	done; fail=0; for p in $$pids; do wait $$p || fail=1; done; \
	if [ $$fail = 1 ]; then cat model_tests.shard*.log; exit 1; fi; \
	echo "model_tests under the sanitizers: every shard passed"; tail -n 1 model_tests.shard*.log

bench: build
	@set -e; for b in $(BUILD)/bench/*_bench; do echo "== $$(basename $$b)"; $$b; done

# Each source file alone, with a normal build's flags, over the built folder:
# what a unity build leaves unchecked. Only the compiler's checks, no code.
check-includes: build
	.ci/check-includes $(BUILD) $(JOBS)

# The sources in the style .clang-format gives.
format-check: test-deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# The build folders only: the program folder holds the player's files. The
# player's files that an older checkout's make run left in the build folder
# are first taken over into a program folder made anew, as make run does.
clean:
	$(call take_over_player_files,only with files)
	rm -rf "$(BUILD)" "$(ASAN_BUILD)"
