#pragma once

#include <string>

// Review pictures: every sheet at twice its size with its named rectangles outlined and
// labelled, written to the given PNG path; and composed play scenes beside it, in the same
// folder with "_scenes" added to the name.
void WriteContactSheets(const std::string& pngPath);

// The path of the scenes picture that goes with a contact sheet path.
std::string ScenesPathFor(const std::string& pngPath);
