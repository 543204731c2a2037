# Two entry points: `make run` builds and starts the game, `make test` builds and
# runs every test twice: a normal build with g++, and an ASan + UBSan build with
# clang, which also gives the fuzz targets a short run each under libFuzzer.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
ASAN_CC ?= clang
ASAN_CXX ?= clang++

.PHONY: run build test test-normal test-asan deps bench clean

run: build
	$(BUILD)/bin/brindlow

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: test-normal test-asan

test-normal: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_C_COMPILER=$(ASAN_CC) -DCMAKE_CXX_COMPILER=$(ASAN_CXX) \
	  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DBRINDLOW_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	cd $(BUILD)/bin && ./generator_bench && ./game_screen_bench

deps:
	@bash scripts/deps.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
