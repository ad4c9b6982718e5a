#pragma once

#include <map>
#include <string>
#include <string_view>

// The fields of an application/x-www-form-urlencoded body as raw bytes:
// "+" is a blank and %XX a byte; a broken escape stays as written. The first
// of two fields with one name counts. The bytes are in the encoding of the
// page that sent the form.
std::map<std::string, std::string> ParseFormFields(std::string_view body);
