# The two commands of the quick start, and a few more for developers.
JOBS ?= $(shell nproc)
# The scripts that build, the page's and the 32-bit tests' among them, take their -j from it.
export JOBS
# The build, as a preset of CMakePresets.json: native, asan (the address and undefined-behaviour
# sanitizers), tsan (the thread sanitizer) or fuzz (the fuzz targets). SANITIZE=address,undefined
# or SANITIZE=thread names its preset too. Each preset has its build tree, which BUILD names.
SANITIZE ?=
PRESET_ = native
PRESET_address,undefined = asan
PRESET_thread = tsan
PRESET ?= $(PRESET_$(SANITIZE))
BUILD_native = build
BUILD_asan = build-asan
BUILD_tsan = build-tsan
BUILD_fuzz = build-fuzz
BUILD ?= $(BUILD_$(PRESET))
ifeq ($(PRESET),)
  $(error make: SANITIZE=$(SANITIZE) has no preset; use address,undefined or thread)
endif
ifneq ($(BUILD),$(BUILD_$(PRESET)))
  $(error make: the preset $(PRESET) builds in $(BUILD_$(PRESET)), not in $(BUILD))
endif
CONFIGURE = cmake --preset $(PRESET)
BUILD_ALL = $(CONFIGURE) -DBUILD_TESTING=ON && cmake --build --preset $(PRESET) -j $(JOBS)

# What each target installs, as sets of scripts/install-deps: only the plain build's suite plays
# the page in the browser, and only the fuzz preset builds with clang.
BUILD_SETS = $(if $(filter fuzz,$(PRESET)),fuzz,build-tests)
TEST_SETS = test $(if $(filter native,$(PRESET)),web)

.PHONY: run test golden lint package bench build clean web serve-web

# Only the game is built, so a first start needs neither the test packages nor the suite's
# build. A build tree that already has the tests keeps them.
run:
	scripts/install-deps run
	$(CONFIGURE) $$([ -f $(BUILD)/CMakeCache.txt ] || echo -DBUILD_TESTING=OFF)
	cmake --build --preset $(PRESET) -j $(JOBS) --target bunter-knobel
	$(BUILD)/bunter-knobel

# Every test once; only a failed end-to-end test (a real window on an X server, whose timing
# on a loaded machine is not the program's) runs once more, and the end names every retry.
test:
	scripts/install-deps $(TEST_SETS)
	$(BUILD_ALL)
	scripts/run-tests $(PRESET) $(BUILD) $(JOBS)

# Rewrites the golden pictures and logs that differ from the current program. Only their owners,
# the tests labelled golden, run, so no other test reads a file while it is written. The end
# lists every rewritten file: look at each before committing it.
golden:
	scripts/install-deps $(TEST_SETS)
	$(BUILD_ALL)
	touch $(BUILD)/golden.stamp
	KNOBEL_UPDATE_GOLDEN=1 ctest --test-dir $(BUILD) -L golden -j $(JOBS) --output-on-failure; \
	status=$$?; \
	echo "make golden: rewritten files:"; \
	find tests/golden tests/scenarios -type f -newer $(BUILD)/golden.stamp | sort | sed 's/^/  /' | grep . || echo '  none'; \
	exit $$status

# The style of .clang-format and the checks of .clang-tidy over the preset's sources; they need
# only a configured tree's compile_commands.json, in a tree of their own (build-lint for the
# plain preset), so that they can run while the preset builds.
lint:
	scripts/install-deps lint
	$(CONFIGURE) -B $(BUILD)-lint -DBUILD_TESTING=ON
	scripts/lint $(BUILD)-lint $(JOBS)

# Benchmarks beside two peer games, in a release build of their own (build-bench); one table.
bench:
	bench/run

# The Debian package of the game, built by CPack: $(BUILD)/bunter-knobel_*.deb.
package: build
	scripts/install-deps package
	cmake --build --preset $(PRESET) --target package

# Everything the preset builds, tests included.
build:
	scripts/install-deps $(BUILD_SETS)
	$(BUILD_ALL)

# The game as a static web page in build-web/, built by the web preset: index.html and the
# files beside it, ready for any static host.
web:
	scripts/install-deps web
	cmake --preset web
	cmake --build build-web -j $(JOBS)

serve-web: web
	scripts/serve-web build-web

clean:
	rm -rf $(BUILD) $(BUILD)-lint
