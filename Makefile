# The two commands: `make run` and `make test`. Both install what is missing
# (Debian/Ubuntu, with apt-get as root or through sudo), configure and build first.
MAKEFLAGS   += --no-print-directory
BUILD       ?= build
BUILD_BENCH ?= build-release
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES    := cmake make g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
               libbenchmark-dev fonts-arphic-uming

.PHONY: run test bench build deps configure clean

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "hengdubao is built ($(BUILD)/app/hengdubao) but needs a desktop session to show its window:"; \
	  echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Run 'make run' from a graphical session."; \
	  exit 1; \
	fi
	./$(BUILD)/app/hengdubao

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DHENGDUBAO_BUILD_TESTS=OFF
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BUILD_BENCH)/bench/hengdubao-bench

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD)

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null; then sudo="sudo"; \
	  else echo "Missing packages:$$missing. Install them as root (apt-get install$$missing)."; exit 1; fi; \
	  echo "Installing:$$missing"; \
	  $$sudo apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD) $(BUILD_BENCH)
