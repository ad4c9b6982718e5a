#pragma once

#include <string>

// The desktop entry's id (org.tessara.tessara.desktop without its ending).
constexpr const char* kDesktopEntryId = "org.tessara.tessara";

// Names the application as its desktop entry does, so that docks and task
// bars match its windows to the entry: the window class on X11, the app id on
// Wayland, and the icon the entry names, found in the icon folders of an
// installed copy or beside the program in the build.
void SetDesktopIdentity(const std::string& programDir);
