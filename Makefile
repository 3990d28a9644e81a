# The two commands of the README, `make run` and `make test`, each first installing what this
# machine lacks from Debian's packages: `make run` only what building and running need, `make
# test` the test tools besides. `make package` builds the Debian package. `make bench` measures;
# `make fuzz` (SECONDS=60 by default) fuzzes the entry reading; `make windows-check` builds the
# scoring library and its tests for Windows and runs them under Wine. None of those three is
# part of `make test`.

# Building and running, all from Debian 12.
RUN_PACKAGES := \
	cmake \
	fonts-liberation \
	fonts-urw-base35 \
	g++ \
	make \
	pkg-config \
	qt6-base-dev

# The tests, besides. The fuzzer needs clang and libclang-rt-dev, the runtime that goes with
# Debian's default clang, whichever version that is.
TEST_PACKAGES := \
	appstream \
	at-spi2-core \
	clang \
	dbus \
	desktop-file-utils \
	fonts-dejavu-core \
	gnome-themes-extra \
	libbenchmark-dev \
	libclang-rt-dev \
	libgtest-dev \
	libx11-data \
	poppler-utils \
	python3-pyatspi \
	python3-xlib \
	qt6-gtk-platformtheme \
	qt6-wayland \
	weston \
	x11-xkb-utils \
	xauth \
	xdotool \
	xvfb \
	xwayland

# The Debian package, besides: dpkg-dev (dpkg-shlibdeps, which finds the package's dependencies,
# and dpkg-buildflags), file (CPack's dependency search needs it) and lintian, which checks it.
PACKAGE_PACKAGES := dpkg-dev file lintian

# The Windows check, besides: the cross compiler, GoogleTest's source and Wine.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix googletest wine64

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)
SECONDS ?= 60
# Our builds stop at any warning; a build straight from CMake leaves that to the builder.
CONFIGURE := cmake -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: run test bench fuzz package windows-check build build-sanitize build-fuzz clean \
	run-deps test-deps package-deps windows-deps

run: build
	./build/app/quillmark

test: test-deps
	$(MAKE) build build-sanitize build-fuzz
	ctest --test-dir build/sanitize --output-on-failure --no-tests=error
	ctest --test-dir build/fuzz --output-on-failure --no-tests=error
	ctest --test-dir build --output-on-failure --no-tests=error

bench: test-deps build
	cmake --build build -j $(JOBS) --target quillmark_floor scoring_bench compute_bench designfacts \
	  splash_life credits_memory
	./build/bench/scoring_bench
	./build/bench/compute_bench
	QUILLMARK_DESIGN_FACTS=build/tests/designfacts.json \
	  /usr/bin/python3 bench/startup.py ./build/app/quillmark ./build/bench/quillmark_floor
	xvfb-run -a ./build/bench/splash_life 20
	xvfb-run -a ./build/bench/credits_memory 1000

# Installs whichever of the named Debian packages this machine lacks, saying which.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing from Debian's packages:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

run-deps:
	$(call install_missing,$(RUN_PACKAGES))

test-deps:
	$(call install_missing,$(RUN_PACKAGES) $(TEST_PACKAGES))

package-deps:
	$(call install_missing,$(RUN_PACKAGES) $(PACKAGE_PACKAGES))

windows-deps:
	$(call install_missing,cmake make $(WINDOWS_PACKAGES))

# Without the test tools (after `make run` alone) the build has no tests; once `make test` has
# installed them, configuring again turns the tests on.
build: run-deps
	$(CONFIGURE) -S . -B build
	cmake --build build -j $(JOBS)

build-sanitize: test-deps
	$(CONFIGURE) -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)

# The working corpus starts from the seeds and grows from run to run, leaving fuzz/corpus/ as
# it is; an input that breaks the reading is written to build/fuzz/findings/.
fuzz: build-fuzz
	mkdir -p build/fuzz/working-corpus build/fuzz/findings
	cp fuzz/corpus/* build/fuzz/working-corpus/
	./build/fuzz/fuzz/entryreading_fuzz build/fuzz/working-corpus -max_total_time=$(SECONDS) \
	  -max_len=65536 -timeout=5 -artifact_prefix=build/fuzz/findings/ -print_final_stats=1

build-fuzz: test-deps
	$(CONFIGURE) -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUILLMARK_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)

# Built as Debian builds its packages: with dpkg-buildflags' hardening flags, for /usr, without
# the tests; lintian then checks the package against Debian's policy.
BUILDFLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: package-deps
	$(CONFIGURE) -S . -B build/package -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CXXFLAGS) $$($(BUILDFLAGS) CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)"
	cmake --build build/package -j $(JOBS)
	rm -f quillmark_*.deb
	cd build/package && cpack -G DEB && rm -rf _CPack_Packages
	mv build/package/quillmark_*.deb .
	lintian --fail-on error --info quillmark_*.deb

windows-check: windows-deps
	$(CONFIGURE) -S . -B build/windows --toolchain cmake/mingw-w64.cmake -DQUILLMARK_SCORING_ONLY=ON \
	  -DQUILLMARK_GTEST_SOURCE=/usr/src/googletest
	cmake --build build/windows -j $(JOBS)
	WINEPREFIX=$(CURDIR)/build/windows/wine WINEDEBUG=-all \
	  ctest --test-dir build/windows --output-on-failure --no-tests=error

clean:
	rm -rf build quillmark_*.deb
