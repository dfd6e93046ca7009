# Thin front over CMake. Both targets first install any missing Debian package.
BUILD ?= build
JOBS  ?= $(shell nproc)
PKGS  := cmake g++ make qt6-base-dev libcurl4-openssl-dev libgtest-dev libgmock-dev \
         libbenchmark-dev fonts-liberation poppler-utils libgl-dev \
         libcpp-httplib-dev libssl-dev pkg-config
SUDO  := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test bench clean

deps:
	@missing=$$(for p in $(PKGS); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./vindra

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/*_bench; do echo "== $$(basename $$b)"; $$b; done

clean:
	rm -rf $(BUILD)
