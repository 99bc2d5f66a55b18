# The README's commands: `make run` starts the recorder on the simulated device, `make test` runs every test.
JOBS := $(shell nproc)

.PHONY: deps run test bench screens

deps:
	@scripts/install-deps

run: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)
	scripts/run-recorder build

test: deps
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDVR_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS)
	scripts/run-benchmarks build-bench

# PNG pictures of every window and control in its states, written offscreen into build/screens/ for review.
screens: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target screengallery
	rm -rf build/screens
	QT_QPA_PLATFORM=offscreen build/tools/screens/screengallery build/screens
