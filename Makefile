# The two set-up commands of the README, and a few for developers.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= setreader

.PHONY: run test build configure bootstrap bench fuzz clean

bootstrap:
	scripts/bootstrap

configure: bootstrap
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/splatto

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Builds each fuzz target with clang and runs it for FUZZ_SECONDS on its committed seeds;
# new inputs go to the build folder, crashes to $(FUZZ_BUILD)/<target>-crash-*.
fuzz: bootstrap
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DSPLATTO_FUZZ=ON
	for t in $(FUZZ_TARGETS); do \
	  cmake --build $(FUZZ_BUILD) --target $${t}_fuzz -j $(JOBS) && \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	  $(FUZZ_BUILD)/fuzz/$$t/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/$$t/corpus || exit 1; \
	done

clean:
	rm -rf $(BUILD)
