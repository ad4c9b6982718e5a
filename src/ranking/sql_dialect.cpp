/*
 * Converts values to and from the text forms each database expects, and picks the dialect from the
 * start of the database URL.
 */
#include "ranking/sql_dialect.h"

#include "ranking/keyed_hash.h"
#include "ranking/ranking_store.h"

// PostgreSQL reads and writes bytea as text in its hex form, "\x" and two
// digits a byte.
std::string SqlDialect::BytesParameter(const std::string& bytes) const {
  if (!bytesAsHex) return bytes;
  return "\\x" + HexText(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string SqlDialect::BytesValue(const std::string& field) const {
  if (!bytesAsHex) return field;
  if (field.size() % 2 != 0 || !field.starts_with("\\x")) throw StoreError("bytes not in hex form");
  std::string bytes;
  // Half the characters are digit pairs, less one for the "\x" prefix: "\x0aff" has 6 characters
  // and gives 6 / 2 - 1 = 2 bytes. The even size checked above means field[i + 1] exists in the
  // loop.
  bytes.reserve(field.size() / 2 - 1);
  for (size_t i = 2; i < field.size(); i += 2) {
    const int high = HexValue(field[i]), low = HexValue(field[i + 1]);
    if (high < 0 || low < 0) throw StoreError("bytes not in hex form");
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

std::string ArrayParameter(const std::vector<std::string>& items) {
  std::string text = "{";
  for (const std::string& item : items) {
    // Even an empty item adds two quotes, so a size above 1 means an item came before. The items
    // a"b and c give {"a\"b","c"}, no items give {}.
    if (text.size() > 1) text += ',';
    text += '"';
    for (const char c : item) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text + "}";
}

SqlDialect DialectOf(const std::string& url) {
  if (url.starts_with("sqlite:")) return SqliteDialect(url.substr(7));
  if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
    return PostgresDialect(url);
  }
  throw StoreError("the database must be sqlite:PATH or postgresql://...");
}
