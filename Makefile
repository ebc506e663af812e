# The two commands: `make run` and `make test`. Both install what is missing
# (Debian/Ubuntu, with apt-get as root or through sudo), configure and build first.
MAKEFLAGS   += --no-print-directory
BUILD       ?= build
BUILD_BENCH ?= build-release
BUILD_ASAN  ?= build-asan
BUILD_CORE  ?= build-core
BUILD_FUZZ  ?= build-fuzz
BUILD_PACKAGE ?= build-package
BUILD_SOFTWARE ?= build-software
BUILD_ARM64 ?= build-arm64
PREFIX      ?= /usr/local
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES    := cmake make g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
               libbenchmark-dev libgmp-dev fonts-arphic-uming strace \
               desktop-file-utils appstream qt6-translations-l10n xvfb xauth \
               at-spi2-core python3 python3-pyatspi dbus-daemon orca openbox xdotool \
               libedit-dev tmux
FUZZ_PACKAGES := clang libclang-rt-14-dev
PACKAGE_PACKAGES := dpkg-dev file
# The console converter's figures are taken beside GNU units and qalc, timed by GNU time.
BENCH_PACKAGES := units qalc time
# The Windows release, cross-built: MinGW-w64, Wine for the tests, NSIS for the installer, and
# what builds Qt, GMP and GoogleTest from Debian's sources once into WIN_CACHE.
BUILD_WINDOWS ?= build-windows
WIN_CACHE   ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/hengdubao
WIN_QT      := $(WIN_CACHE)/qt6-mingw64
WIN_LIBS    := $(WIN_CACHE)/mingw64
# Linux on ARM64, cross-built against Debian's multiarch arm64 libraries, tested under qemu.
ARM64_PACKAGES := g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64 libgl-dev:arm64 \
               libgtest-dev:arm64 libgmock-dev:arm64 libgmp-dev:arm64 libedit-dev:arm64
# The web edition: Debian's emscripten builds the core to WebAssembly, Node writes the page.
BUILD_WEB   ?= build-web
WEB_PACKAGES := emscripten nodejs
# The three engines of the web tests: Chromium, Firefox with its Chinese and German language
# packs (the page takes its formats from the browser's language), WebKitGTK's MiniBrowser with
# its WebDriver, on Xvfb.
WEB_TEST_PACKAGES := chromium firefox-esr firefox-esr-l10n-zh-cn firefox-esr-l10n-de \
               webkit2gtk-driver xvfb xauth
# Debian's emcc finds its acorn module only through NODE_PATH.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
# The languages the tests run WebKit and Wine's installer in, through the C library's locale;
# Debian generates none but C.UTF-8 by itself, and WebKitGTK falls back to American English,
# silently, without its locale.
TEST_LOCALES := de_DE zh_CN zh_TW en_US
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis dpkg-dev icoutils \
               zip ninja-build xvfb xauth xdotool m4
# The console program alone for Windows: the core needs no Qt, so MinGW builds it in a minute;
# Wine runs it in a console drawn on a tmux terminal and through pipes.
BUILD_WINDOWS_CONSOLE ?= build-windows-console
WINDOWS_CONSOLE_PACKAGES := g++-mingw-w64-x86-64-posix wine64 tmux

.PHONY: run test core software sanitize bench fuzz install package screenshots units build deps \
        configure clean package-check search-interfaces web web-test web-bench web-screenshots arm64 arm64-test arm64-deps windows windows-test windows-screenshots windows-build windows-libs windows-deps test-locales \
        windows-console windows-console-test windows-console-screenshots

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "hengdubao is built ($(BUILD)/app/hengdubao) but needs a desktop session to show its window:"; \
	  echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Run 'make run' from a graphical session."; \
	  exit 1; \
	fi
	./$(BUILD)/app/hengdubao

test: build search-interfaces
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) core
	$(MAKE) software
	$(MAKE) sanitize
	@if $(call installed,$(ARM64_PACKAGES)); then $(MAKE) arm64-test; else \
	  echo "*** ARM64 checks skipped (arm64 packages not installed): run 'make arm64-test' once to install them and run."; \
	fi
	@if $(call installed,emscripten chromium); then $(MAKE) web-test; else \
	  echo "*** Web checks skipped (emscripten or chromium not installed): run 'make web-test' once to install them and run."; \
	fi
	@if [ -f $(WIN_QT)/.complete ]; then $(MAKE) windows-test; else \
	  echo "*** Windows checks skipped (no cross-built Qt in $(WIN_CACHE)): run 'make windows' once, then 'make windows-test'."; \
	fi
	@if $(call installed,$(WINDOWS_CONSOLE_PACKAGES)); then $(MAKE) windows-console-test; else \
	  echo "*** Windows console checks skipped (MinGW-w64, Wine or tmux not installed): run 'make windows-console-test' once to install them and run."; \
	fi

# Debian's descriptions of the two D-Bus interfaces the search service implements, which its
# test holds the service's introspection against: taken out of gnome-shell-common and
# libkf5runner5 with apt-get download and dpkg-deb -x, once, into the cache; neither package is
# installed (GNOME Shell's would bring a hundred others).
DBUS_INTERFACES := $(WIN_CACHE)/dbus-interfaces
DBUS_INTERFACE_FILES := org.gnome.ShellSearchProvider2.xml kf5_org.kde.krunner1.xml
search-interfaces:
	@if [ ! -f $(DBUS_INTERFACES)/.complete ]; then \
	  echo "Fetching Debian's D-Bus interface files into $(DBUS_INTERFACES)"; \
	  rm -rf $(DBUS_INTERFACES) && mkdir -p $(DBUS_INTERFACES)/debs && cd $(DBUS_INTERFACES)/debs && \
	  { apt-get download -qq gnome-shell-common libkf5runner5 2>/dev/null || \
	    { apt-get update -qq && apt-get download -qq gnome-shell-common libkf5runner5; }; } && \
	  for deb in *.deb; do dpkg-deb -x "$$deb" ../tree || exit 1; done && \
	  for f in $(DBUS_INTERFACE_FILES); do cp ../tree/usr/share/dbus-1/interfaces/$$f .. || exit 1; done && \
	  cd .. && rm -rf debs tree && touch .complete; \
	fi

# True when every package named is installed.
installed = ( for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || exit 1; done )

# The conversion core and the page tables alone, configured where Qt cannot be found: they
# must build and pass their tests without it.
core: deps
	@[ -f $(BUILD_CORE)/CMakeCache.txt ] || cmake -S . -B $(BUILD_CORE) --no-warn-unused-cli -DHENGDUBAO_CORE_ONLY=ON \
	  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
	cmake --build $(BUILD_CORE) -j $(JOBS)
	cd $(BUILD_CORE) && ctest --output-on-failure -j $(JOBS)

# The whole program and every test again with the software number forced on x86-64: the same
# digits as the hardware's long double, golden scenarios and exact reference included.
software: build
	@[ -f $(BUILD_SOFTWARE)/CMakeCache.txt ] || cmake -S . -B $(BUILD_SOFTWARE) \
	  -DHENGDUBAO_SOFTWARE_NUMBER=ON -DHENGDUBAO_BUILD_BENCH=OFF
	cmake --build $(BUILD_SOFTWARE) -j $(JOBS)
	cd $(BUILD_SOFTWARE) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	tests/compare_builds.sh $(BUILD) $(BUILD_SOFTWARE)

# Linux on ARM64: cross-built with g++-aarch64-linux-gnu, which computes in the software number.
arm64: arm64-deps
	@[ -f $(BUILD_ARM64)/CMakeCache.txt ] || cmake -S . -B $(BUILD_ARM64) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/arm64/aarch64-toolchain.cmake -DHENGDUBAO_BUILD_BENCH=OFF
	cmake --build $(BUILD_ARM64) -j $(JOBS)

# Every test of the ARM64 build under qemu-aarch64, golden scenarios byte for byte.
arm64-test: arm64 build
	cd $(BUILD_ARM64) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	tests/compare_builds.sh $(BUILD) $(BUILD_ARM64) qemu-aarch64 -L /

# The web edition in BUILD_WEB: hengdubao.html (one self-contained file) and site/ (the same
# page as files to host, with a manifest and a service worker).
web: deps
	@$(MAKE) deps PACKAGES="$(WEB_PACKAGES)"
	@[ -f $(BUILD_WEB)/CMakeCache.txt ] || $(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(BUILD_WEB) \
	  -DHENGDUBAO_CORE_ONLY=ON -DHENGDUBAO_BUILD_TESTS=OFF -DHENGDUBAO_BUILD_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=MinSizeRel
	$(EMSCRIPTEN_ENV) cmake --build $(BUILD_WEB) -j $(JOBS) --target hengdubao-core
	node web/tools/bundle.mjs web/page $(BUILD_WEB)/web resources/icons $(BUILD_WEB)
	@printf '#!/bin/sh\nHENGDUBAO_WEB="%s" exec node "%s" "$$@"\n' "$(abspath $(BUILD_WEB))" \
	  "$(CURDIR)/web/tools/web_replay.mjs" > $(BUILD_WEB)/hengdubao-web-replay
	@chmod +x $(BUILD_WEB)/hengdubao-web-replay
	@ls -l $(BUILD_WEB)/hengdubao.html

# The web edition's tests in Chromium, Firefox and WebKit, with puppeteer-core, selenium-webdriver
# and axe-core from npm at the versions web/package-lock.json pins: in each engine every golden
# scenario against the site and the file (no request after load), the site again offline, the
# behaviour tests and axe-core.
web-test: web test-locales
	@$(MAKE) deps PACKAGES="$(WEB_TEST_PACKAGES)"
	@command -v npm >/dev/null || $(MAKE) deps PACKAGES=npm # Node from elsewhere brings its own
	cd web && npm ci --no-audit --no-fund --loglevel=error
	web/tools/test_engine.sh $(BUILD_WEB) tests/scenarios chromium both
	web/tools/test_engine.sh $(BUILD_WEB) tests/scenarios firefox both
	web/tools/test_engine.sh $(BUILD_WEB) tests/scenarios webkit both

# The README's pictures of the web edition: every tab and the About dialog at 1280x800 and at a
# phone's 390x844, the error dialog in both, and in each engine a tablet, a landscape phone, a
# 1920x1080 desktop, the dark scheme and forced colours, and the find box's list open on a
# phone, a tablet and a desktop, light and dark (web/tools/screenshots.mjs).
web-screenshots: web test-locales
	cd web && npm ci --no-audit --no-fund --loglevel=error
	mkdir -p docs/screenshots/web
	sed 's|docs/screenshots/|docs/screenshots/web/desktop-|' docs/screenshots.replay | $(BUILD_WEB)/hengdubao-web-replay --file
	sed 's|docs/screenshots/|docs/screenshots/web/phone-|' docs/screenshots.replay | \
	  HENGDUBAO_WEB_VIEWPORT=390x844 $(BUILD_WEB)/hengdubao-web-replay --file
	node web/tools/error_screenshots.mjs $(BUILD_WEB)/hengdubao.html docs/screenshots/web
	node web/tools/screenshots.mjs $(BUILD_WEB)/hengdubao.html docs/screenshots/web/engines chromium
	node web/tools/screenshots.mjs $(BUILD_WEB)/hengdubao.html docs/screenshots/web/engines firefox
	xvfb-run -a -s "-screen 0 2600x1700x24 -nolisten tcp" \
	  node web/tools/screenshots.mjs $(BUILD_WEB)/hengdubao.html docs/screenshots/web/engines webkit

# Debian's multiarch: the arm64 architecture once, then its packages beside the host's.
arm64-deps: deps
	@if ! dpkg --print-foreign-architectures | grep -qx arm64; then \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null; then sudo="sudo"; \
	  else echo "Run 'make arm64' as root once: dpkg --add-architecture arm64."; exit 1; fi; \
	  echo "Adding the arm64 architecture to dpkg"; \
	  $$sudo dpkg --add-architecture arm64 && $$sudo apt-get update -qq; \
	fi
	@$(MAKE) deps PACKAGES="$(ARM64_PACKAGES)"

# The core, replay and console tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@[ -f $(BUILD_ASAN)/CMakeCache.txt ] || cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug \
	  -DHENGDUBAO_SANITIZE=ON -DHENGDUBAO_BUILD_BENCH=OFF
	cmake --build $(BUILD_ASAN) -j $(JOBS) --target core_tests hengdubao-replay hengdubao-convert
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -L 'core|replay|console'

# The core's figures, and the console converter's beside GNU units and qalc
# (bench/console_vs_units.py); then the core's figures once more with the software number, beside the same C library
# baselines on the hardware's long double; then the web edition's, where it can be built.
bench: deps
	@$(MAKE) deps PACKAGES="$(BENCH_PACKAGES)"
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DHENGDUBAO_BUILD_TESTS=OFF
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BUILD_BENCH)/bench/hengdubao-bench
	bench/search_bench.sh $(BUILD_BENCH)
	python3 bench/console_vs_units.py $(BUILD_BENCH)/console/hengdubao-convert
	cmake -S . -B $(BUILD_BENCH)-software -DCMAKE_BUILD_TYPE=Release -DHENGDUBAO_BUILD_TESTS=OFF \
	  -DHENGDUBAO_SOFTWARE_NUMBER=ON
	cmake --build $(BUILD_BENCH)-software -j $(JOBS) --target hengdubao-bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD_BENCH)-software/bench/hengdubao-bench \
	  --benchmark_filter='BM_(Parse|Format|Recompute|QueryMixToMetre)'
	@if $(call installed,emscripten chromium); then $(MAKE) web-bench; else \
	  echo "*** Web figures skipped (emscripten or chromium not installed): run 'make web-test' once."; \
	fi

# The web edition's figures: in headless Chromium (first paint, key release, size), Lighthouse
# on the mobile and desktop profiles, and the first visit on a slow network in each engine
# (WebKit's MiniBrowser on Xvfb).
web-bench: web test-locales
	@$(MAKE) deps PACKAGES="$(WEB_TEST_PACKAGES)"
	cd web && npm ci --no-audit --no-fund --loglevel=error
	xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" node web/tools/bench.mjs $(BUILD_WEB)

# Each fuzz target for FUZZ_SECONDS (clang's libFuzzer); seeds in tests/fuzz/seeds.
fuzz: deps
	@$(MAKE) deps PACKAGES="$(FUZZ_PACKAGES)"
	@[ -f $(BUILD_FUZZ)/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHENGDUBAO_FUZZ=ON -DHENGDUBAO_BUILD_TESTS=OFF \
	  -DHENGDUBAO_BUILD_BENCH=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_targets
	./tests/fuzz/run-fuzzers.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

# The program, the console converter, the manual pages, the menu entry, icons and AppStream
# metainfo under PREFIX (DESTDIR is honoured);
# through sudo when PREFIX is not writable.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target hengdubao hengdubao-search hengdubao-convert
	@dest="$(DESTDIR)$(PREFIX)"; \
	while [ ! -e "$$dest" ]; do dest=$$(dirname "$$dest"); done; \
	if [ -w "$$dest" ]; then sudo=""; \
	elif command -v sudo >/dev/null; then sudo="sudo"; \
	else echo "$(DESTDIR)$(PREFIX) is not writable: run 'make install' as root."; exit 1; fi; \
	echo "Installing into $(DESTDIR)$(PREFIX)"; \
	$$sudo env DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package built from a Release build of the two programs, left in BUILD_PACKAGE;
# `make package ARCH=arm64` cross-builds the ARM64 one into BUILD_PACKAGE-arm64.
ARCH ?= $(shell dpkg --print-architecture 2>/dev/null)
ifeq ($(ARCH),arm64)
package: PACKAGE_DIR := $(BUILD_PACKAGE)-arm64
package: PACKAGE_TOOLCHAIN := -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/arm64/aarch64-toolchain.cmake
package: arm64-deps
else
package: PACKAGE_DIR := $(BUILD_PACKAGE)
endif
package: deps
	@$(MAKE) deps PACKAGES="$(PACKAGE_PACKAGES)"
	cmake -S . -B $(PACKAGE_DIR) $(PACKAGE_TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release \
	  -DHENGDUBAO_BUILD_TESTS=OFF -DHENGDUBAO_BUILD_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target hengdubao hengdubao-search hengdubao-convert
	cd $(PACKAGE_DIR) && cpack -G DEB
	@ls -l $(PACKAGE_DIR)/hengdubao_*.deb

# The package installed by apt into a fresh Debian 12 (a debootstrap kept in WIN_CACHE once made):
# its libraries, manual pages, and the search service started by D-Bus activation alone.
package-check: package
	@$(MAKE) deps PACKAGES="debootstrap"
	@if [ "$$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi; \
	$$sudo packaging/check-on-clean-debian.sh $(BUILD_PACKAGE)/hengdubao_*.deb $(WIN_CACHE)/bookworm-minbase

# docs/units.md, the table of units and factors, from the page tables.
units: build
	./$(BUILD)/tools/units-doc/hengdubao-units-doc > docs/units.md

# The README's screenshots of every tab and the About dialog, and one tab at 200% scaling; then
# the same in a dark palette, handed over by qt6ct as on a desktop (docs/dark-desktop).
SCREENSHOT_PACKAGES := qt6ct imagemagick openbox xdotool xvfb
screenshots: build
	@$(MAKE) deps PACKAGES="$(SCREENSHOT_PACKAGES)"
	./$(BUILD)/tools/replay/hengdubao-replay docs/screenshots.replay
	QT_SCALE_FACTOR=2 ./$(BUILD)/tools/replay/hengdubao-replay docs/screenshots-hidpi.replay
	mkdir -p docs/screenshots/dark
	sed 's|docs/screenshots/|docs/screenshots/dark/|' docs/screenshots.replay | \
	  QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$(CURDIR)/docs/dark-desktop \
	  ./$(BUILD)/tools/replay/hengdubao-replay
	$(MAKE) test-locales
	tools/writing-screenshots.sh $(BUILD)/app/hengdubao docs/screenshots/writing

# The Windows release in BUILD_WINDOWS: hengdubao-VERSION-win64.zip and hengdubao-VERSION-setup.exe.
# The first run builds Qt for Windows (half an hour or more on two cores), later runs reuse it.
windows: windows-build
	cmake --build $(BUILD_WINDOWS) --target release

# Under Wine: the core, widget and reference tests, every golden scenario, and the installer.
windows-test: test-locales
	@[ -f $(WIN_QT)/.complete ] || { echo "No cross-built Qt in $(WIN_QT): run 'make windows' first."; exit 1; }
	$(MAKE) windows-build
	cmake --build $(BUILD_WINDOWS) --target release
	cd $(BUILD_WINDOWS) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The README's pictures of the Windows build, under Wine on Xvfb.
windows-screenshots: windows
	packaging/windows/screenshots.sh $(BUILD_WINDOWS)/hengdubao-$$(sed -n 's/^project(hengdubao VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)-win64 \
	  $(BUILD_WINDOWS)/wine-screenshots docs/screenshots

windows-build: windows-libs
	@[ -f $(BUILD_WINDOWS)/CMakeCache.txt ] || cmake -S . -B $(BUILD_WINDOWS) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/windows/mingw-toolchain.cmake \
	  "-DHENGDUBAO_WIN_PREFIX=$(WIN_QT);$(WIN_LIBS)" -DQT_HOST_PATH=/usr \
	  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DHENGDUBAO_BUILD_BENCH=OFF
	cmake --build $(BUILD_WINDOWS) -j $(JOBS)

# Qt, GMP and GoogleTest for Windows, each built once into WIN_CACHE.
windows-libs: windows-deps
	@if [ ! -f $(WIN_QT)/.complete ] || [ ! -f $(WIN_LIBS)/lib/libgmpxx.a ]; then \
	  if [ "$$(id -u)" = 0 ]; then packaging/windows/debian-sources.sh; \
	  elif command -v sudo >/dev/null; then sudo packaging/windows/debian-sources.sh; \
	  else echo "Run 'make windows' as root once: apt-get source needs a deb-src entry."; exit 1; fi; \
	fi
	@if [ ! -f $(WIN_QT)/.complete ]; then \
	  echo "Building Qt for Windows into $(WIN_QT), once: half an hour or more on two cores (log: $(WIN_CACHE)/qt-build.log)"; \
	  mkdir -p $(WIN_CACHE); \
	  nice -n 10 packaging/windows/build-qt.sh $(WIN_CACHE) $(WIN_QT) $(CURDIR)/packaging/windows/mingw-toolchain.cmake \
	    $(JOBS) > $(WIN_CACHE)/qt-build.log 2>&1 || { tail -40 $(WIN_CACHE)/qt-build.log; exit 1; }; \
	fi
	@nice -n 10 packaging/windows/build-gmp.sh $(WIN_CACHE) $(WIN_LIBS) $(JOBS) > $(WIN_CACHE)/gmp-build.log 2>&1 \
	  || { tail -40 $(WIN_CACHE)/gmp-build.log; exit 1; }
	@nice -n 10 packaging/windows/build-googletest.sh $(WIN_CACHE) $(WIN_LIBS) \
	  $(CURDIR)/packaging/windows/mingw-toolchain.cmake $(JOBS) > $(WIN_CACHE)/googletest-build.log 2>&1 \
	  || { tail -40 $(WIN_CACHE)/googletest-build.log; exit 1; }

# hengdubao-convert.exe alone, statically linked so that it runs by itself: no Qt, no DLL.
windows-console:
	@$(MAKE) deps PACKAGES="$(WINDOWS_CONSOLE_PACKAGES)"
	@[ -f $(BUILD_WINDOWS_CONSOLE)/CMakeCache.txt ] || cmake -S . -B $(BUILD_WINDOWS_CONSOLE) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/windows/mingw-toolchain.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DHENGDUBAO_CORE_ONLY=ON -DHENGDUBAO_BUILD_TESTS=OFF \
	  -DHENGDUBAO_BUILD_BENCH=OFF "-DCMAKE_EXE_LINKER_FLAGS=-static -static-libgcc -static-libstdc++"
	cmake --build $(BUILD_WINDOWS_CONSOLE) -j $(JOBS) --target hengdubao-convert
	x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wall -Wextra -static -I. \
	  tests/windows/console_io_probe.cpp console/console_io_windows.cpp \
	  -o $(BUILD_WINDOWS_CONSOLE)/console-io-probe.exe

# Under Wine, against the Linux program: pipes, arguments, and a console in code pages 936 and
# 65001.
windows-console-test: windows-console configure test-locales
	cmake --build $(BUILD) -j $(JOBS) --target hengdubao-convert
	tests/windows/console-under-wine.sh $(BUILD_WINDOWS_CONSOLE)/console/hengdubao-convert.exe \
	  $(BUILD_WINDOWS_CONSOLE)/console-io-probe.exe $(BUILD)/console/hengdubao-convert \
	  $(BUILD_WINDOWS_CONSOLE)/wine-test

# The README's pictures of the console program in Wine's console window, on Xvfb.
windows-console-screenshots: windows-console
	@$(MAKE) deps PACKAGES="xvfb xauth xdotool openbox imagemagick"
	packaging/windows/console-screenshots.sh $(BUILD_WINDOWS_CONSOLE)/console/hengdubao-convert.exe \
	  $(BUILD_WINDOWS_CONSOLE)/console-io-probe.exe $(BUILD_WINDOWS_CONSOLE)/wine-test/wine-prefix \
	  docs/screenshots

windows-deps: deps
	@$(MAKE) deps PACKAGES="$(WINDOWS_PACKAGES)"

# Generates each of TEST_LOCALES that is missing, as root or through sudo.
test-locales:
	@$(MAKE) deps PACKAGES=locales
	@missing=""; \
	for l in $(TEST_LOCALES); do locale -a | grep -qix "$$l.utf-\?8" || missing="$$missing $$l"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null; then sudo="sudo"; \
	  else echo "Missing locales:$$missing. Generate them as root (localedef -i LANG -f UTF-8 LANG.UTF-8)."; exit 1; fi; \
	  for l in $$missing; do echo "Generating the locale $$l.UTF-8"; $$sudo localedef -i $$l -f UTF-8 $$l.UTF-8 || exit 1; done; \
	fi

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
	rm -rf $(BUILD) $(BUILD_BENCH) $(BUILD_ASAN) $(BUILD_CORE) $(BUILD_FUZZ) $(BUILD_PACKAGE) \
	  $(BUILD_PACKAGE)-arm64 $(BUILD_SOFTWARE) $(BUILD_ARM64) $(BUILD_BENCH)-software $(BUILD_WEB) $(BUILD_WINDOWS) \
	  $(BUILD_WINDOWS_CONSOLE)
