/*
 * Parses text with rapidjson and reads typed members from the result. The three readers share
 * member(), so an absent name, a wrong type and a parent that is no object all come out as an
 * empty optional.
 */
#include "ads/Json.h"

namespace kukivo {
namespace {

// Falls back on one shared null value, so that callers need only test the type of what they get.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value kNull;
    if (!object.IsObject()) return kNull;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? kNull : found->value;
}

/// rapidjson 1.1 crashes on a fraction whose exponent is near the limit of an int. No real one has six characters.
bool hasAbsurdExponent(std::string_view text) {
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        // Skips the escaped character too, so that an escaped quote does not end the string.
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            inString = !inString;
        } else if (!inString && (text[at] == 'e' || text[at] == 'E')) {
            // For example, 1e+12345 is refused, while 1e10 followed by a comma passes.
            const auto exponent = text.substr(at + 1, 6);
            if (exponent.size() == 6 && exponent.find_first_not_of("+-0123456789") == exponent.npos) return true;
        }
    }
    return false;
}

}  // namespace

rapidjson::Document parseJson(const std::string& text) {
    rapidjson::Document document;
    if (!hasAbsurdExponent(text)) document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    return document;
}

std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name) {
    const auto& value = member(object, name);
    return value.IsString() ? std::optional<std::string>(value.GetString()) : std::nullopt;
}

std::optional<int> intMember(const rapidjson::Value& object, const char* name) {
    const auto& value = member(object, name);
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

// The span points into the document and must not outlive it.
std::optional<std::span<const rapidjson::Value>> arrayMember(const rapidjson::Value& object, const char* name) {
    const auto& value = member(object, name);
    return value.IsArray() ? std::optional(std::span(value.Begin(), value.Size())) : std::nullopt;
}

}  // namespace kukivo
