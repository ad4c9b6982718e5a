#pragma once

#include <string>

class QWidget;
struct Game;

// The trace chooser's "export as video": asks where to save, renders the replay
// of the trace with a progress dialog that can cancel, and reports a failure.
// A cancelled or failed export leaves no file. Returns true when a video was written.
// The game `g` only lends its folders; the export plays on a game of its own.
bool ExportTraceAsVideo(QWidget* parent, const Game& g, const std::string& traceFile,
                        bool practice);
