#pragma once

#include <QDateTime>
#include <string>

class PlayView;

// The player's pictures folder: what `xdg-user-dir PICTURES` names, else
// ~/Pictures (also when it names only the home folder, as it does when no
// pictures folder is set up).
std::string PicturesFolder();

// "YYYY-MM-DD_hh-mm-ss.png", with "_2", "_3" ... before the extension when a
// file of that name is already in `folder`.
std::string ScreenshotPath(const std::string& folder, const QDateTime& when);

// Saves the frame the view shows as a 640x480 palette PNG in
// PicturesFolder()/Tessara/, made when missing. Returns the file's path, or
// an empty string with the reason in `error`.
std::string SaveScreenshot(const PlayView& view, std::string& error);
