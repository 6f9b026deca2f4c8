# The two commands of the README: `make play` and `make test`.
.PHONY: play test build build-release deps bench format clean build-play build-install install deb web web-test

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

deps:
	@scripts/install-deps

build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# The game alone (build/play): the program, its resources and the tools that make them; no tests.
build-play: deps
	cmake --preset play >/dev/null
	cmake --build --preset play -j $(JOBS) --target orlumet

play: build-play
	build/play/orlumet

# What the install adds to the game: screenshots, the manual page.
build-install: deps
	cmake --preset play >/dev/null
	cmake --build --preset play -j $(JOBS)

install: build-install
	cmake --install build/play --prefix $(PREFIX)

# build/play/orlumet_<version>_amd64.deb
deb: build-install
	cd build/play && cpack -G DEB

test: build
	ctest --preset dev -j $(JOBS)

bench: deps
	cmake --preset release -DORLUMET_BUILD_BENCH=ON >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/orlumet_bench_*; do [ -x "$$b" ] && "$$b"; done
	@bench/window-cost build/release/orlumet

# The game in a browser (build/web): the libraries built for WebAssembly once, the resources
# from the dev build's (the same files in every build).
web: deps
	@scripts/install-web-deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target orlumet_resources
	ORLUMET_WEB_DEPS=$$(scripts/install-web-deps --prefix) cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

# The browser build played in headless Chromium, its title compared with the dev build's.
web-test: web build
	tests/web/run build/web build/dev/orlumet

format:
	@find src tests bench fuzz tools -name '*.h' -o -name '*.cpp' | xargs -r clang-format -i --style=file

clean:
	rm -rf build

# The fuzz targets over the instrumented game (clang): each runs FUZZ_SECONDS from its seeds,
# FUZZ_PARALLEL at a time; any crash fails.
.PHONY: fuzz
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 1
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz $(FUZZ_SECONDS) $(FUZZ_PARALLEL)
