# The two commands of the README. Both install what is missing first.
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-san
CMAKEFLAGS += -DQUIBEX_SANITIZE=ON
else
BUILD ?= build
endif

.PHONY: run test deps configure bench fuzz

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKEFLAGS) >/dev/null

run: configure
	cmake --build $(BUILD) --target quibex
	./$(BUILD)/quibex $(ARGS)

test: configure
	cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)
