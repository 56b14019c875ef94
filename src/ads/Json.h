#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string>

namespace kukivo {

/// Null when the text is not one whole JSON value. No depth of nesting overflows the stack.
rapidjson::Document parseJson(const std::string& text);

// A member of the wrong type counts as missing, and so does every member of what is not an object.

std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name);
std::optional<int> intMember(const rapidjson::Value& object, const char* name);
std::optional<std::span<const rapidjson::Value>> arrayMember(const rapidjson::Value& object, const char* name);

}  // namespace kukivo
