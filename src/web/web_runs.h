#pragma once

#include <string>

// The runs the page asks for without the player: a key script played as fast
// as the core goes, and a trace replayed against its own replay block. The
// files are in the page's file system; the data in `dataDir`. Both return the
// line the headless runner prints, or the reason there is none.
std::string RunKeyScript(const std::string& dataDir, const std::string& keysFile);
std::string VerifyTrace(const std::string& dataDir, const std::string& traceFile);
