# The README's commands: `make run` starts the recorder on the simulated device, `make test` runs every test.
JOBS := $(shell nproc)

.PHONY: deps run pc-run test tsan bench screens fuzz fuzz-replay fuzz-build

# seconds each fuzz target runs
FUZZ_TIME ?= 60

deps:
	@scripts/install-deps

run: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target run_recorder
	scripts/run-recorder build

# The PC suite: registers the web-page control, starts the recorder with its network service (or uses the one
# `make run` started) and opens the page oxwyn-host on it; the control asks for the user and password.
pc-run: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target run_pc
	scripts/run-pc build

test: deps
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDVR_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

# The bridge and device-layer tests, the settings-apply thread's tests, the PC message layer's, the connectors'
# (channel threads, sync watch, engine threads) and the search pane's choices drawn from other threads under
# ThreadSanitizer, in build-tsan/
# (Qt itself is not instrumented: see scripts/tsan.supp).
tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDVR_TSAN=ON
	cmake --build build-tsan -j $(JOBS) --target dvr_tests dal_tests recorder_main_tests win_tests connector_tests \
		search_display_tests
	cd build-tsan && export QT_QPA_PLATFORM=offscreen \
		TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/scripts/tsan.supp" && \
		platform/libdal/dal_tests && common/dvr/dvr_tests && \
		recorder/main/recorder_main_tests --gtest_filter='SetupThread*' && \
		platform/win/win_tests --gtest_filter='WinMessages*' && \
		Source/connector/connector_tests --gtest_filter='Frames*:AudioTest*:LiveTest*:EndToEnd*:*SkipRule*' && \
		Source/display/search/search_display_tests --gtest_filter='CommandsTest.ChoicesChanged*'

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS)
	scripts/run-benchmarks build-bench

# PNG pictures of every window and control in its states, written offscreen into build/screens/ for review.
screens: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target screengallery pc_endtoend_tests
	rm -rf build/screens
	QT_QPA_PLATFORM=offscreen build/recorder/screengallery build/screens
	# the web-page control's panes against the recorder, from the PC suite's end-to-end test (pc_live*.png, pc_search_16.png)
	QT_QPA_PLATFORM=offscreen DVR_SCREENS_DIR=$(CURDIR)/build/screens \
		build/platform/webhost/pc_endtoend_tests --gtest_filter='PcEndToEnd.LivePictures*:PcSixteenEndToEnd.*'

# the fuzz targets alone, with clang, in build-fuzz/
fuzz-build: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DDVR_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_all

# open-ended: each target fuzzed for FUZZ_TIME s from the seeds and the regression inputs
fuzz: fuzz-build
	scripts/run-fuzz build-fuzz $(FUZZ_TIME)

# deterministic: each target once over its seeds and fuzz/regressions/ (what CI runs)
fuzz-replay: fuzz-build
	scripts/run-fuzz --replay build-fuzz
