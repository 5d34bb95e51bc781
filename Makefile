# The commands a person types. CMake does the work; see CMakePresets.json.

JOBS ?= $(shell nproc)
SEED ?= 1
HAS_DISPLAY = $(DISPLAY)$(WAYLAND_DISPLAY)
SOURCES = $(shell find app bench Classes engine tests tools -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: play build test sanitize campaign bench lint format format-check setup clean

play: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target lanternwing
	build/release/lanternwing

build: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)

sanitize: setup build/sanitize/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

campaign: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target campaign
	build/release/campaign --seed $(SEED) 2>build/campaign.log

bench: setup build/release/build.ninja
	@$(if $(HAS_DISPLAY),,cmake/install-packages xvfb xauth)
	cmake --build --preset release -j $(JOBS) --target benchmarks
	$(if $(HAS_DISPLAY),,xvfb-run -a -s '-screen 0 800x1100x24') build/release/benchmarks

lint: format-check build
	@cmake/install-packages clang-tidy
	@echo $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $(JOBS) clang-tidy --quiet -p build/release

format:
	@cmake/install-packages clang-format
	@clang-format -i $(SOURCES)

format-check:
	@cmake/install-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

setup:
	@cmake/install-packages

clean:
	rm -rf build

build/%/build.ninja: | setup
	cmake --preset $*
