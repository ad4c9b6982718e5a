/*
 * Asks for an output file, then renders the trace on a worker thread while the calling thread
 * keeps a progress dialog responsive. Both threads share one ExportState: the worker writes the
 * frame counts, the dialog sets the cancel flag, and the worker's progress callback reads that
 * flag.
 */
#include "frontend/video_export_dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <atomic>

#include "frontend_common/video_export.h"
#include "game/game.h"
#include "platform/progress_bar.h"

namespace {

// What the export thread tells the window, and what the window asks of it.
struct ExportState {
  std::atomic<long> done{0};
  std::atomic<long> total{0};
  std::atomic<bool> cancel{false};
  // Not atomic, unlike the fields above: the worker writes these two, so the window may read them
  // only after wait() has returned true.
  std::string error;
  bool made = false;
};

QString ChooseOutput(QWidget* parent, const std::string& traceFile) {
  const QString suggested = QString::fromStdString(traceFile).section('.', 0, 0) + ".mp4";
  QString out =
      QFileDialog::getSaveFileName(parent, QStringLiteral("動画として書き出す"), suggested,
                                   QStringLiteral("動画 (*.mp4 *.webm *.mkv)"));
  // The extension is added, not swapped: "clip" becomes "clip.mp4". An empty name means the
  // chooser was cancelled and stays empty.
  if (!out.isEmpty() && !KnownVideoExtension(out.toStdString())) out += ".mp4";
  return out;
}

const QString kExportingText = QStringLiteral("動画を書き出しています…");

// The dialog's text with the pace under it, once there is one to tell.
QString ExportingText(long done, long total, const QElapsedTimer& clock) {
  const ProgressPace pace = PaceOf(done, total, static_cast<double>(clock.elapsed()) / 1000);
  if (pace.framesPerSecond <= 0) return kExportingText;
  return kExportingText + QStringLiteral("\n毎秒 %1 フレーム、残り %2 秒")
                              .arg(pace.framesPerSecond, 0, 'f', 0)
                              .arg(pace.secondsLeft, 0, 'f', 0);
}

}  // namespace

bool ExportTraceAsVideo(QWidget* parent, const Game& g, const std::string& traceFile,
                        bool practice) {
  const QString out = ChooseOutput(parent, traceFile);
  if (out.isEmpty()) return false;
  VideoJob job;
  job.traceFile = traceFile;
  job.programDir = g.records.ProgramDir;
  job.dataDir = g.records.DataDir;
  job.video.outFile = out.toStdString();
  job.practice = practice;

  ExportState state;
  // The lambda holds references to locals of this function, so the function must not return before
  // the thread has ended; the wait loop sees to that.
  QThread* worker = QThread::create([&] {
    state.made = ExportVideo(
        job,
        [&](long done, long total) {
          state.done = done;
          state.total = total;
          return !state.cancel;
        },
        state.error);
  });
  QProgressDialog progress(kExportingText, QStringLiteral("キャンセル"), 0, 1, parent);
  progress.setWindowTitle(QStringLiteral("動画の書き出し"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  QObject::connect(&progress, &QProgressDialog::canceled, [&] { state.cancel = true; });
  // Escape rejects the dialog without its cancel signal: it must cancel too.
  QObject::connect(&progress, &QDialog::rejected, [&] { state.cancel = true; });
  QElapsedTimer clock;
  clock.start();
  worker->start();
  // Each turn waits up to 50 ms for the thread, which limits the idle refresh to about 20 a
  // second; processEvents then lets clicks on the cancel button through.
  while (!worker->wait(50)) {
    if (state.total > 0) {
      progress.setMaximum(static_cast<int>(state.total));
      // A QProgressDialog resets and hides itself on reaching its maximum, so the value stops one
      // short: 300 of 300 frames shows as 299.
      progress.setValue(static_cast<int>(std::min(state.done.load(), state.total.load() - 1)));
      progress.setLabelText(ExportingText(state.done, state.total, clock));
    }
    QCoreApplication::processEvents();
  }
  delete worker;
  progress.reset();
  // Without an error text no message appears, and the caller only gets false.
  if (!state.made && !state.error.empty()) {
    QMessageBox::warning(
        parent, QStringLiteral("動画の書き出し"),
        QStringLiteral("動画を書き出せませんでした。\n") + QString::fromStdString(state.error));
  }
  return state.made;
}
