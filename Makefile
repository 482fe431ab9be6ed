# The two set-up commands of the README, and a few for developers.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= setreader bmplayout mailentry
WINDOWS_BUILD ?= build-windows
LINT_BUILD ?= build-lint

# A quiet terminal: no "Entering directory" lines from the builds that make runs.
MAKEFLAGS += --no-print-directory

# A new build folder is made for Ninja; one made before keeps the generator it was made with,
# since CMake cannot change it.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)
configure = cmake $(call generator,$(1)) -S . -B $(1)

# The developers' builds stop at a warning; the game alone, for playing, does not.
developer_options = -DSPLATTO_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: run test build configure-play configure-test bench fuzz sanitize lint package clean windows windows-test windows-package

# The packages of scripts/packages: play for building and playing, test for the tests, fuzz for fuzzing.
configure-play:
	scripts/bootstrap play
	$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

configure-test:
	scripts/bootstrap play test
	$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON $(developer_options)

# The game with its tools, manual pages and desktop files, all that `cmake --install` puts in place,
# then the game. When it cannot start (no display, say) its own line says why, and make adds no error
# of its own after it.
run: configure-play
	cmake --build $(BUILD) -j $(JOBS)
	@$(BUILD)/src/splatto || true

build: configure-test
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The Debian package from the Release build: $(BUILD)/splatto_<version>_<architecture>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, with bounds-checked
# standard containers; any report, leaks included, fails it. The suppressions cover system libraries only.
sanitize: export ASAN_OPTIONS = detect_leaks=1:abort_on_error=1
sanitize: export UBSAN_OPTIONS = halt_on_error=1:print_stacktrace=1
sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
sanitize:
	scripts/bootstrap play test
	$(call configure,$(SANITIZE_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DSPLATTO_SANITIZE=ON -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
	  $(developer_options)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# Every program in bench/ on the Release build, then one table of figures against their floors.
bench: build
	bench/report $(BUILD)

# Builds each fuzz target with clang and runs it for FUZZ_SECONDS on its committed seeds;
# new inputs go to the build folder, crashes to $(FUZZ_BUILD)/<target>-crash-*.
fuzz:
	scripts/bootstrap play test fuzz
	CC=clang CXX=clang++ $(call configure,$(FUZZ_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DSPLATTO_FUZZ=ON $(developer_options)
	for t in $(FUZZ_TARGETS); do \
	  cmake --build $(FUZZ_BUILD) --target $${t}_fuzz -j $(JOBS) && \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	  $(FUZZ_BUILD)/fuzz/$$t/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/$$t/corpus || exit 1; \
	done

# The C++ sources of the tree, as they are in the work tree; the generated ones live in build folders.
lint_sources = $(shell git ls-files -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' \
                 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
# The folders of those sources, as a pattern on absolute paths that the build folders do not match.
lint_paths = ^$(shell printf '%s' '$(CURDIR)' | sed 's/[][\.*^$$+?(){}|]/\\&/g')/(src|tools|tests|bench|fuzz)/

# Layout (.clang-format) and names (.clang-tidy) of every C++ source; any finding fails. clang-tidy
# reads the compile commands of a clang build with the fuzz targets in it, so that it sees every
# source as a compiler does; only the generated sources that the tree includes are built there.
lint:
	scripts/bootstrap play test fuzz
	CC=clang CXX=clang++ $(call configure,$(LINT_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DSPLATTO_FUZZ=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
	cmake --build $(LINT_BUILD) -j $(JOBS) --target \
	  $$(ninja -C $(LINT_BUILD) -t targets all | sed -n 's/^\([^:/]*_autogen\): phony$$/\1/p')
	status=0; \
	if ! clang-format --dry-run --Werror $(lint_sources) > $(LINT_BUILD)/clang-format.log 2>&1; then \
	  status=1; head -n 40 $(LINT_BUILD)/clang-format.log; \
	  echo "lint: $$(grep -c ': error: code should be clang-formatted' $(LINT_BUILD)/clang-format.log) places in" \
	    "$$(awk -F: '/: error: code should be clang-formatted/ { print $$1 }' $(LINT_BUILD)/clang-format.log | sort -u | wc -l)" \
	    "files differ from .clang-format" \
	    "(all in $(LINT_BUILD)/clang-format.log; clang-format -i FILE lays a file out)"; \
	fi; \
	if ! run-clang-tidy -quiet -j $(JOBS) -p $(LINT_BUILD) -header-filter '$(lint_paths)' '$(lint_paths)' \
	    > $(LINT_BUILD)/clang-tidy.log 2>&1; then \
	  status=1; grep -E -A3 ': (error|warning):' $(LINT_BUILD)/clang-tidy.log || tail -n 20 $(LINT_BUILD)/clang-tidy.log; \
	fi; \
	exit $$status

# The game and its tools for 64-bit Windows, cross-built with MinGW-w64 against a static Qt that
# scripts/windows-qt builds once into a cache folder: $(WINDOWS_BUILD)/src/splatto.exe and
# $(WINDOWS_BUILD)/tools/*/splatto-*.exe, each needing no DLL.
windows:
	scripts/bootstrap play test windows
	qt=$$(scripts/windows-qt) && $$qt/bin/qt-cmake $(call generator,$(WINDOWS_BUILD)) -S . -B $(WINDOWS_BUILD) \
	  -DCMAKE_BUILD_TYPE=Release $(developer_options)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The Windows build under Wine on Xvfb: the core's tests, the game played to the game-over dialog,
# a set built by splatto-set.exe, and the installer installed, started and uninstalled.
windows-test: windows build windows-package
	scripts/windows-test $(WINDOWS_BUILD) $(BUILD)

# The installer SplattoSetup-<version>.exe and the portable .zip, in $(WINDOWS_BUILD).
windows-package: windows
	packaging/windows/make-package $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD)
