/*
 * Builds the text by recursion into one shared string: write calls itself for nested objects and
 * lists, and scalarText words everything else.
 */
#include "data/DebugText.h"

#include "data/JsonRead.h"

namespace {

std::string scalarText(const Json& value)
{
    if (isAbsent(value))
        return "nil";
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return toText(value);
}

void write(const Json& value, int indent, std::string& out)
{
    // Reached only for a plain value given to to_string itself, which stays unquoted; nested ones
    // are quoted in the loop below.
    if (!value.is_structured()) {
        out += scalarText(value);
        return;
    }
    out += "{\n";
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const bool isList = value.is_array();
    for (const auto& [key, entry] : value.items()) {
        out += pad;
        if (!isList)
            out += key + " = ";
        if (entry.is_structured()) {
            write(entry, indent + 2, out);
        } else {
            out += '"';
            out += scalarText(entry);
            out += '"';
        }
        out += '\n';
    }
    // No line break follows the brace; the enclosing level adds it.
    out += std::string(static_cast<std::size_t>(indent), ' ') + "}";
}

}  // namespace

std::string to_string(const Json& value)
{
    std::string out;
    write(value, 0, out);
    return out;
}
