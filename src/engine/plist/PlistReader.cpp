/*
 * Converts XML property-list text into a tree of PlistValue objects. The XML is first parsed into
 * a pugixml document, whose single root, or the single child of a <plist> root, is then walked
 * recursively: containers call back into the general value step for each item, and leaves are
 * converted from their joined text. Each step returns false on failure after recording a message
 * in the reader, and callers pass that false straight up. The recorded message, not the returned
 * value, finally decides whether the caller gets an error value.
 */
#include "engine/plist/PlistReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <pugixml.hpp>

#include "engine/files/Files.h"
#include "engine/plist/Base64.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 256;                 // deeper nesting is refused rather than recursed into

// Comments, processing instructions and the DOCTYPE are dropped; whitespace-only
// text is kept, since a <string> of blanks is a value.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_ws_pcdata;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isBlank(const char* text)
{
    for (; *text; ++text)
        if (!isSpace(*text))
            return false;
    return true;
}

bool isText(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The backward search stops at the first non-blank character found by the forward one, so a string
// of blanks gives an empty result and the two ends never cross.
std::string trimmed(const std::string& s)
{
    const auto begin = std::find_if_not(s.begin(), s.end(), isSpace);
    const auto end = std::find_if_not(s.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return {begin, end};
}

// The whole text must be consumed, so "12px" is refused, as is a number that strtod reports as out
// of range. Callers trim first, because trailing blanks would count as unread text.
bool toNumber(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno != ERANGE;
}

// Tries an exact integer first and falls back to a real number, cutting off the fraction: "12.0"
// stops strtoll at the dot, then parses as 12.0 and becomes 12.
bool toInteger(const std::string& text, int64_t& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() + text.size() && errno != ERANGE) {
        out = value;
        return true;
    }
    double real = 0;                                   // some writers put "12.0" in an integer
    // Casting a double outside the int64_t range is undefined, so the bounds stay just inside
    // 2^63, about 9.223e18. The negated form also refuses NaN, for which both comparisons are
    // false.
    if (!toNumber(text, real) || !(real > -9.2e18 && real < 9.2e18))
        return false;
    out = static_cast<int64_t>(real);
    return true;
}

} // namespace

PlistValue PlistReader::parse(std::string_view xml)
{
    PlistReader reader(xml);
    PlistValue result = reader.document();
    // An error recorded at any depth replaces whatever was built before it.
    return reader.m_error.empty() ? result : PlistValue::error(reader.m_error);
}

PlistValue PlistReader::parseFile(const Files& files, std::string_view file)
{
    const auto text = files.readText(file);
    if (!text)
        return PlistValue::error("missing file " + std::string(file));
    return parse(*text);
}

// Keeps only the first message, which is the one nearest the cause. It returns false so that a
// caller can report and give up in one statement.
bool PlistReader::failAt(size_t offset, const std::string& message)
{
    if (m_error.empty()) {
        const size_t end = std::min(offset, m_text.size());
        const auto before = m_text.substr(0, end);
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        const size_t lineStart = before.rfind('\n');
        const size_t column = end - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        m_error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
    }
    return false;
}

bool PlistReader::fail(const pugi::xml_node& at, const std::string& message)
{
    ptrdiff_t offset = at.offset_debug();
    if (at.type() == pugi::node_element && offset > 0)
        --offset;                                      // pugixml points at the name; the tag starts at its '<'
    // A negative offset means pugixml has no position for the node; the start of the text is
    // reported then.
    return failAt(offset < 0 ? 0 : static_cast<size_t>(offset), message);
}

// Collects the child elements and skips the whitespace that indents them. Any other text is an
// error, and so is a CDATA section even when it holds only blanks, since nobody indents with
// CDATA.
bool PlistReader::elements(const pugi::xml_node& parent, std::vector<pugi::xml_node>& out)
{
    out.clear();
    for (const pugi::xml_node& child : parent.children()) {
        if (child.type() == pugi::node_element)
            out.push_back(child);
        else if (isText(child) && !(child.type() == pugi::node_pcdata && isBlank(child.value())))
            return fail(child, std::string("text inside <") + parent.name() + ">");
    }
    return true;
}

// Joins all text pieces because pugixml splits them at CDATA sections: a<![CDATA[b]]>c arrives as
// three nodes and becomes "abc". An element without children gives an empty string.
bool PlistReader::text(const pugi::xml_node& node, std::string& out)
{
    out.clear();
    for (const pugi::xml_node& child : node.children()) {
        if (!isText(child))
            return fail(child, std::string("element inside <") + node.name() + ">");
        out += child.value();
    }
    return true;
}

// Handles the leaf elements that carry text. It relies on value() having let through only the five
// known names, which is why whatever is left at the end is treated as data.
bool PlistReader::scalar(const pugi::xml_node& node, PlistValue& out)
{
    std::string content;
    if (!text(node, content))
        return false;
    const std::string_view name = node.name();
    if (name == "string") {
        // Strings keep their surrounding blanks, unlike dates and numbers, which are trimmed.
        out = PlistValue::string(std::move(content));
        return true;
    }
    if (name == "date") {
        out = PlistValue::date(trimmed(content));
        return true;
    }
    if (name == "integer") {
        int64_t number = 0;
        if (!toInteger(trimmed(content), number))
            return fail(node, "bad integer");
        out = PlistValue::integer(number);
        return true;
    }
    if (name == "real") {
        double number = 0;
        if (!toNumber(trimmed(content), number))
            return fail(node, "bad real");
        out = PlistValue::real(number);
        return true;
    }
    auto bytes = Base64::decode(content);              // "data"
    if (!bytes)
        return fail(node, "bad base64 data");
    out = PlistValue::data(std::move(*bytes));
    return true;
}

// Walks the children in pairs, key then value, so even positions must be <key> elements. With
// three children, the third is a key whose partner would be at index 3, and that is reported as a
// key without a value.
bool PlistReader::dictBody(const pugi::xml_node& node, int depth, PlistValue& out)
{
    std::vector<pugi::xml_node> items;
    if (!elements(node, items))
        return false;
    PlistValue::Dict dict;
    for (size_t i = 0; i < items.size(); i += 2) {
        if (std::strcmp(items[i].name(), "key") != 0)
            return fail(items[i], "expected <key> in <dict>");
        std::string key;
        if (!text(items[i], key))
            return false;
        if (i + 1 >= items.size())
            return fail(items[i], "key \"" + key + "\" without a value");
        PlistValue item;
        // The depth passed on already counts this dictionary; value() adds one for the item
        // itself.
        if (!value(items[i + 1], depth, item))
            return false;
        dict.insert_or_assign(std::move(key), std::move(item));   // a repeated key: the last one wins
    }
    out = PlistValue::dict(std::move(dict));
    return true;
}

bool PlistReader::arrayBody(const pugi::xml_node& node, int depth, PlistValue& out)
{
    std::vector<pugi::xml_node> items;
    if (!elements(node, items))
        return false;
    PlistValue::Array array;
    array.reserve(items.size());
    for (const auto& itemNode : items) {
        PlistValue item;
        if (!value(itemNode, depth, item))
            return false;
        array.push_back(std::move(item));
    }
    out = PlistValue::array(std::move(array));
    return true;
}

// Picks the conversion by element name. The depth is a by-value copy, so it measures nesting along
// one path and siblings do not add up. The root starts from 0 and counts as level 1; level 256 is
// accepted and level 257 refused before any recursion.
bool PlistReader::value(const pugi::xml_node& node, int depth, PlistValue& out)
{
    if (++depth > kMaxDepth)
        return fail(node, "nesting too deep");
    const std::string_view name = node.name();
    if (name == "dict")
        return dictBody(node, depth, out);
    if (name == "array")
        return arrayBody(node, depth, out);
    if (name == "true" || name == "false") {
        std::string content;
        if (!text(node, content))
            return false;
        // <true> and <false> carry their meaning in the name, so only blanks may stand inside
        // them.
        if (!isBlank(content.c_str()))
            return fail(node, "text inside <" + std::string(name) + ">");
        out = PlistValue::boolean(name == "true");
        return true;
    }
    if (name == "string" || name == "integer" || name == "real" || name == "data" || name == "date")
        return scalar(node, out);
    return fail(node, "unknown element <" + std::string(name) + ">");
}

// The node handles refer to the local pugixml document, so all names and text must be copied into
// values before this method returns.
PlistValue PlistReader::document()
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(m_text.data(), m_text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        failAt(static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0)), parsed.description());
        return {};
    }
    std::vector<pugi::xml_node> roots;
    if (!elements(doc, roots))
        return {};
    if (roots.empty()) {
        failAt(m_text.size(), "empty document");
        return {};
    }
    if (roots.size() > 1) {
        fail(roots[1], "content after the document");
        return {};
    }
    PlistValue result;
    const pugi::xml_node& root = roots.front();
    // The <plist> wrapper is optional: a bare <dict> or other value element as the root is
    // converted directly.
    if (std::strcmp(root.name(), "plist") != 0)
        return value(root, 0, result) ? result : PlistValue();
    std::vector<pugi::xml_node> inner;
    if (!elements(root, inner))
        return {};
    if (inner.empty()) {
        fail(root, "empty <plist>");
        return {};
    }
    if (inner.size() > 1) {
        fail(inner[1], "content after the document");
        return {};
    }
    return value(inner.front(), 0, result) ? result : PlistValue();
}

} // namespace engine
