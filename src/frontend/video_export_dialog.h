#pragma once

#include <string>

class QWidget;

// The trace chooser's "export as video": asks where to save, renders the replay
// of the trace with a progress dialog that can cancel, and reports a failure.
// A cancelled or failed export leaves no file. Returns true when a video was written.
bool ExportTraceAsVideo(QWidget* parent, const std::string& traceFile, bool practice);
