#pragma once

// `tessara --headless [options]`: one play with no window, no sound device and
// frame time 0. Returns the process exit status.
int RunHeadless(int argc, char** argv);
