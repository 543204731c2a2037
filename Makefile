# Two entry points: `make run` builds and starts the game, `make test` builds and
# runs every test twice (a normal build and an ASan + UBSan build).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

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
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DBRINDLOW_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	cd $(BUILD)/bin && ./generator_bench && ./game_screen_bench

deps:
	@bash scripts/deps.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
