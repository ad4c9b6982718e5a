/*
 * Reads a CP932 text file whole and splits it into lines, and words the message for a file that
 * cannot be opened.
 */
#include "frontend/text_file.h"

#include <QRegularExpression>

#include "frontend/ui_text.h"
#include "ports/file_io.h"
#include "records/cp932.h"

TextFile ReadTextFile(const std::string& fileName) {
  TextFile text;
  std::string bytes;
  if (ReadWholeFile(fileName, kTextFileLimit, bytes) != ReadStatus::Ok) return text;
  text.opened = true;
  const QString utf8 = QString::fromStdString(Utf8FromCp932(bytes));
  // "\r\n" stands first in the pattern, so a CR LF pair counts as one break, not two.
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
