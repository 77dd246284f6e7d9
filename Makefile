# Zelto Phrases: `make run` plays the game, `make test` runs every test.
# Both install what is missing first (Debian packages, via scripts/install-deps.sh).

JOBS      ?= $(shell nproc)
RELEASE   := build/release
TESTBUILD := build/test
FUZZBUILD := build/fuzz
ARGS      ?=
FUZZ_SECONDS ?= 30

.PHONY: all deps run build test bench fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	./$(RELEASE)/zelto $(ARGS)

$(TESTBUILD)/build.ninja: | deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELTO_SANITIZE=ON

test: deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)
	ctest --test-dir $(TESTBUILD) --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@for b in $(RELEASE)/bench/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done
	@echo "== scripts/measure-window.sh" && ./scripts/measure-window.sh $(RELEASE)/zelto

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTO_FUZZ=ON
	cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzzers
	@# One input running 10 s counts as a hang; the readers' own logging of bad input is not shown.
	@for f in $(FUZZBUILD)/fuzz/fuzz_*; do [ -x "$$f" ] && echo "== $$f" && mkdir -p $(FUZZBUILD)/corpus/$$(basename $$f) && "$$f" -max_total_time=$(FUZZ_SECONDS) -timeout=10 -close_fd_mask=2 $(FUZZBUILD)/corpus/$$(basename $$f) fuzz/corpus/$$(basename $$f) || exit 1; done

clean:
	rm -rf build
