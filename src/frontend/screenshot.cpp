/*
 * Writes the frame a PlayView shows to a PNG named after the current time. SaveScreenshot takes
 * the base folder from PicturesFolder, makes the subfolder, then has ScreenshotPath choose a free
 * name. Each failure returns an empty path and puts the reason in `error`.
 */
#include "frontend/screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "display/palette_png.h"
#include "frontend/play_view.h"

namespace {

constexpr int kLookupTimeoutMs = 2000;

}  // namespace

std::string PicturesFolder() {
  const QString home = QDir::homePath();
  QProcess lookup;
  lookup.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("PICTURES")});
  // A program that cannot start, a run over two seconds and a failing exit code all lead to the
  // fallback path; the caller is blocked meanwhile.
  if (lookup.waitForFinished(kLookupTimeoutMs) && lookup.exitStatus() == QProcess::NormalExit &&
      lookup.exitCode() == 0) {
    const QString folder = QString::fromLocal8Bit(lookup.readAllStandardOutput()).trimmed();
    if (QDir::isAbsolutePath(folder) && QDir(folder) != QDir(home)) return folder.toStdString();
  } else {
    lookup.kill();
    lookup.waitForFinished();
  }
  return (home + QStringLiteral("/Pictures")).toStdString();
}

std::string ScreenshotPath(const std::string& folder, const QDateTime& when) {
  const QString stem =
      QString::fromStdString(folder) + "/" + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
  QString path = stem + ".png";
  // With stem.png and stem_2.png both present, the loop stops at stem_3.png.
  for (int n = 2; QFileInfo::exists(path); ++n) path = stem + "_" + QString::number(n) + ".png";
  return path.toStdString();
}

std::string SaveScreenshot(const PlayView& view, std::string& error) {
  const QString folder = QString::fromStdString(PicturesFolder()) + QStringLiteral("/Tessara");
  if (!QDir().mkpath(folder)) {
    error = "cannot make the folder " + folder.toStdString();
    return {};
  }
  const std::string path = ScreenshotPath(folder.toStdString(), QDateTime::currentDateTime());
  if (!WritePalettePng(path, view.ShownPixels().data(), view.ShownPalette().data())) {
    error = "cannot write " + path;
    return {};
  }
  return path;
}
