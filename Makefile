# The two commands of the README, `make run` and `make test`, each first installing what this
# machine lacks from Debian's packages. `make bench` measures; it is not part of the tests.

# Build and test needs, all from Debian 12.
PACKAGES := cmake g++ make pkg-config qt6-base-dev libgtest-dev libbenchmark-dev \
            fonts-liberation fonts-urw-base35 xvfb xauth python3-xlib

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test bench deps build build-sanitize clean

run: build
	./build/app/quillmark

test: build build-sanitize
	ctest --test-dir build/sanitize --output-on-failure
	ctest --test-dir build --output-on-failure

bench: build
	./build/bench/scoring_bench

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

clean:
	rm -rf build
