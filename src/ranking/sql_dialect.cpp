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
  bytes.reserve(field.size() / 2 - 1);
  for (size_t i = 2; i < field.size(); i += 2) {
    const int high = HexValue(field[i]), low = HexValue(field[i + 1]);
    if (high < 0 || low < 0) throw StoreError("bytes not in hex form");
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}
