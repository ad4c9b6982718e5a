/*
 * Passes the entry's id to Qt as both application name and desktop file name, then appends the two
 * icon folders before the icon lookup, because fromTheme searches only the paths already set.
 */
#include "frontend/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

void SetDesktopIdentity(const std::string& programDir) {
  const QString id = QString::fromLatin1(kDesktopEntryId);
  // X11 takes the window class from the application's name.
  QApplication::setApplicationName(id);
  QGuiApplication::setDesktopFileName(id);
  const QString dir = QString::fromStdString(programDir);
  QStringList paths = QIcon::themeSearchPaths();
  paths << dir + QStringLiteral("/../share/icons") << dir + QStringLiteral("/../icons");
  QIcon::setThemeSearchPaths(paths);
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tessara")));
}
