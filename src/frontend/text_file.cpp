/*
 * Reads a CP932 file into lines of text and words the message for one that will not open; a failed
 * open leaves `opened` false and the list empty.
 */
#include "frontend/text_file.h"

#include <QFile>
#include <QRegularExpression>

#include "frontend/ui_text.h"
#include "records/cp932.h"

TextFile ReadTextFile(const std::string& fileName) {
  TextFile text;
  QFile file(QString::fromStdString(fileName));
  if (!file.open(QIODevice::ReadOnly)) return text;
  const QByteArray bytes = file.readAll();
  text.opened = true;
  const QString utf8 =
      QString::fromStdString(Utf8FromCp932(std::string_view(bytes.constData(), bytes.size())));
  // CR LF comes first so that it counts as one break: a CR LF b CR LF splits into a, b and an
  // empty piece, which is then dropped.
  text.lines = utf8.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  // A final line break ends the last line; it does not start another.
  if (!text.lines.isEmpty() && text.lines.last().isEmpty()) text.lines.removeLast();
  return text;
}

std::string CannotOpenMessage(const std::string& fileName) {
  return UiText("ファイル \"%1\" を開けません。")
      .arg(QString::fromStdString(fileName))
      .toStdString();
}
