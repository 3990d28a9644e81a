# The two commands of the README, `make run` and `make test`, each first installing what this
# machine lacks from Debian's packages. `make bench` measures; it is not part of the tests.
# `make fuzz` (SECONDS=60 by default) fuzzes the entry reading; `make test` replays its corpus.

# Build and test needs, all from Debian 12.
PACKAGES := cmake g++ make pkg-config qt6-base-dev libgtest-dev libbenchmark-dev \
            fonts-liberation fonts-urw-base35 xvfb xauth python3-xlib clang libclang-rt-14-dev \
            dbus at-spi2-core python3-pyatspi desktop-file-utils appstream
PACKAGES += weston xwayland qt6-wayland
PACKAGES += fonts-dejavu-core qt6-gtk-platformtheme gnome-themes-extra
PACKAGES += poppler-utils
PACKAGES += xdotool x11-xkb-utils libx11-data

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)
SECONDS ?= 60

.PHONY: run test bench fuzz deps build build-sanitize build-fuzz clean

run: build
	./build/app/quillmark

test: build build-sanitize build-fuzz
	ctest --test-dir build/sanitize --output-on-failure
	ctest --test-dir build/fuzz --output-on-failure
	ctest --test-dir build --output-on-failure

bench: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target quillmark quillmark_floor scoring_bench compute_bench \
	  splash_life credits_memory
	./build/bench/scoring_bench
	./build/bench/compute_bench
	/usr/bin/python3 bench/startup.py ./build/app/quillmark ./build/bench/quillmark_floor
	xvfb-run -a ./build/bench/splash_life 20
	xvfb-run -a ./build/bench/credits_memory 1000

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing from Debian's packages:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build
	cmake --build build -j $(JOBS)

build-sanitize: deps
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)

# The working corpus starts from the seeds and grows from run to run, leaving fuzz/corpus/ as
# it is; an input that breaks the reading is written to build/fuzz/findings/.
fuzz: build-fuzz
	mkdir -p build/fuzz/working-corpus build/fuzz/findings
	cp fuzz/corpus/* build/fuzz/working-corpus/
	./build/fuzz/fuzz/entryreading_fuzz build/fuzz/working-corpus -max_total_time=$(SECONDS) \
	  -max_len=65536 -timeout=5 -artifact_prefix=build/fuzz/findings/ -print_final_stats=1

build-fuzz: deps
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUILLMARK_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)

clean:
	rm -rf build
