# The two commands of the quick start, and a few more for developers.
BUILD ?= build
SANITIZE ?=
JOBS ?= $(shell nproc)
CONFIGURE = cmake -S . -B $(BUILD) -DKNOBEL_SANITIZE=$(SANITIZE)

.PHONY: run test golden package bench build deps clean web serve-web

# Only the game is built, so a first start needs neither the test packages nor the suite's
# build. A build tree that already has the tests keeps them.
run:
	scripts/install-deps run
	$(CONFIGURE) $$([ -f $(BUILD)/CMakeCache.txt ] || echo -DBUILD_TESTING=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target bunter-knobel
	$(BUILD)/bunter-knobel

# A failed test runs once more before it counts: the end-to-end tests drive a real window on an
# X server, whose timing under a fully loaded machine is not the program's. The game's own
# tests are deterministic, so a real fault fails twice.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --repeat until-pass:2

# Rewrites the golden pictures and logs from the current program; look at every change
# before committing it.
golden: build
	KNOBEL_UPDATE_GOLDEN=1 ctest --test-dir $(BUILD) -j $(JOBS)

# Benchmarks beside two peer games, in a release build of their own (build-bench); one table.
bench:
	bench/run

# The Debian package of the game, built by CPack: $(BUILD)/bunter-knobel_*.deb.
package: build
	cmake --build $(BUILD) --target package

# Everything, tests included.
build: deps
	$(CONFIGURE) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

# The game as a static web page in build-web/, built by the web preset: index.html and the
# files beside it, ready for any static host.
web:
	scripts/install-deps web
	cmake --preset web
	cmake --build build-web -j $(JOBS)

serve-web: web
	scripts/serve-web build-web

deps:
	scripts/install-deps test web

clean:
	rm -rf $(BUILD)
