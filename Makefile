# The two commands of the quick start, and a few more for developers.
BUILD ?= build
SANITIZE ?=
JOBS ?= $(shell nproc)
CONFIGURE = cmake -S . -B $(BUILD) -DKNOBEL_SANITIZE=$(SANITIZE)

.PHONY: run test golden lint package bench build deps clean web serve-web

# Only the game is built, so a first start needs neither the test packages nor the suite's
# build. A build tree that already has the tests keeps them.
run:
	scripts/install-deps run
	$(CONFIGURE) $$([ -f $(BUILD)/CMakeCache.txt ] || echo -DBUILD_TESTING=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target bunter-knobel
	$(BUILD)/bunter-knobel

# Every test once; only a failed end-to-end test (a real window on an X server, whose timing
# on a loaded machine is not the program's) runs once more, and the end names every retry.
test: build
	scripts/run-tests $(BUILD) $(JOBS)

# Rewrites the golden pictures and logs that differ from the current program. Only their owners,
# the tests labelled golden, run, so no other test reads a file while it is written. The end
# lists every rewritten file: look at each before committing it.
golden: build
	touch $(BUILD)/golden.stamp
	KNOBEL_UPDATE_GOLDEN=1 ctest --test-dir $(BUILD) -L golden -j $(JOBS) --output-on-failure; \
	status=$$?; \
	echo "make golden: rewritten files:"; \
	find tests/golden tests/scenarios -type f -newer $(BUILD)/golden.stamp | sort | sed 's/^/  /' | grep . || echo '  none'; \
	exit $$status

# The style of .clang-format and the checks of .clang-tidy over the build's sources; they need
# only the configured build's compile_commands.json.
lint: deps
	$(CONFIGURE) -DBUILD_TESTING=ON
	scripts/lint $(BUILD) $(JOBS)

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
