# The two commands of the README. Both install what is missing first.
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-san
CMAKEFLAGS += -DQUIBEX_SANITIZE=ON
else
BUILD ?= build
endif
# WERROR=1: a compiler warning in our own code stops the build (CI).
WERROR ?= 0
ifeq ($(WERROR),1)
CMAKEFLAGS += -DQUIBEX_WERROR=ON
else
CMAKEFLAGS += -DQUIBEX_WERROR=OFF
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
