/*
 * Splits a form body at "&" and each pair at its first "=", and decodes only afterwards, so an
 * escaped separator stays part of its name or value.
 */
#include "ranking/form_fields.h"

#include "ranking/keyed_hash.h"

namespace {

std::string Unescape(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      bytes += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the byte "A".
      bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

}  // namespace

std::map<std::string, std::string> ParseFormFields(std::string_view body) {
  std::map<std::string, std::string> fields;
  while (!body.empty()) {
    const size_t end = body.find('&');
    // Without a further "&", end is npos and the pair is all that remains.
    const std::string_view pair = body.substr(0, end);
    const size_t equals = pair.find('=');
    const std::string name = Unescape(pair.substr(0, equals));
    const std::string value =
        equals == std::string_view::npos ? "" : Unescape(pair.substr(equals + 1));
    // emplace leaves a name already present untouched, so a later duplicate is dropped.
    if (!name.empty()) fields.emplace(name, value);
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
  }
  return fields;
}
