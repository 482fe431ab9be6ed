# The two set-up commands of the README, and a few for developers.
BUILD ?= build
JOBS ?= $(shell nproc)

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

clean:
	rm -rf $(BUILD)
