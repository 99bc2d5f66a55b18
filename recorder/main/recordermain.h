#pragma once

// The program: runs the start-up with the device bridge, the toolkit and the windows.
int recorderMain(int argc, char** argv);
