#include "engine/plist/PlistReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/files/Files.h"
#include "engine/plist/Base64.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 256;                 // deeper nesting is refused rather than recursed into

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '.' || c == ':';
}

std::string trimmed(const std::string& s)
{
    const auto begin = std::find_if_not(s.begin(), s.end(), isSpace);
    const auto end = std::find_if_not(s.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return {begin, end};
}

bool toNumber(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno != ERANGE;
}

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
    return reader.m_error.empty() ? result : PlistValue::error(reader.m_error);
}

PlistValue PlistReader::parseFile(const Files& files, std::string_view file)
{
    const auto text = files.readText(file);
    if (!text)
        return PlistValue::error("missing file " + std::string(file));
    return parse(*text);
}

bool PlistReader::fail(const std::string& message)
{
    if (m_error.empty()) {
        const size_t end = std::min(m_pos, m_text.size());
        const auto line = 1 + std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        m_error = "line " + std::to_string(line) + ": " + message;
    }
    return false;
}

bool PlistReader::startsWith(std::string_view prefix) const
{
    return m_text.substr(std::min(m_pos, m_text.size())).starts_with(prefix);
}

bool PlistReader::skipMisc()
{
    for (;;) {
        while (!atEnd() && isSpace(m_text[m_pos]))
            ++m_pos;
        std::string_view terminator;
        if (startsWith("<?"))
            terminator = "?>";
        else if (startsWith("<!--"))
            terminator = "-->";
        else if (startsWith("<!")) {
            // A DOCTYPE, possibly with an internal subset in brackets.
            int brackets = 0;
            for (m_pos += 2; !atEnd(); ++m_pos) {
                const char c = m_text[m_pos];
                if (c == '[')
                    ++brackets;
                else if (c == ']')
                    --brackets;
                else if (c == '>' && brackets <= 0)
                    break;
            }
            if (atEnd())
                return fail("unterminated declaration");
            ++m_pos;
            continue;
        } else {
            return true;
        }
        const size_t end = m_text.find(terminator, m_pos + 2);
        if (end == std::string_view::npos)
            return fail("unterminated comment or processing instruction");
        m_pos = end + terminator.size();
    }
}

bool PlistReader::tag(Tag& out)
{
    if (atEnd() || m_text[m_pos] != '<')
        return fail(atEnd() ? "unexpected end" : "expected an element");
    ++m_pos;
    out = Tag{};
    if (!atEnd() && m_text[m_pos] == '/') {
        out.closing = true;
        ++m_pos;
    }
    const size_t nameStart = m_pos;
    while (!atEnd() && isNameChar(m_text[m_pos]))
        ++m_pos;
    out.name = std::string(m_text.substr(nameStart, m_pos - nameStart));
    if (out.name.empty())
        return fail("element without a name");
    // Attributes are skipped; quoted values may hold '>' or '/'.
    while (!atEnd() && m_text[m_pos] != '>') {
        const char c = m_text[m_pos];
        if (c == '"' || c == '\'') {
            const size_t end = m_text.find(c, m_pos + 1);
            if (end == std::string_view::npos)
                return fail("unterminated attribute");
            m_pos = end + 1;
            continue;
        }
        if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '>')
            out.selfClosing = true;
        else if (c == '<')
            return fail("'<' inside a tag");
        ++m_pos;
    }
    if (atEnd())
        return fail("unterminated tag");
    ++m_pos;
    if (out.closing && out.selfClosing)
        return fail("malformed closing tag");
    return true;
}

bool PlistReader::close(const std::string& name)
{
    if (!skipMisc())
        return false;
    Tag closing;
    if (!tag(closing))
        return false;
    if (!closing.closing || closing.name != name)
        return fail("expected </" + name + ">");
    return true;
}

void PlistReader::appendEntity(std::string& out)
{
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [entity, c] : kNamed) {
        if (startsWith(entity)) {
            out += c;
            m_pos += entity.size();
            return;
        }
    }
    const size_t semicolon = m_text.find(';', m_pos);
    if (startsWith("&#") && semicolon != std::string_view::npos && semicolon - m_pos <= 10) {
        const bool hex = m_pos + 2 < m_text.size() && (m_text[m_pos + 2] == 'x' || m_text[m_pos + 2] == 'X');
        const std::string digits(m_text.substr(m_pos + (hex ? 3 : 2), semicolon - m_pos - (hex ? 3 : 2)));
        char* end = nullptr;
        const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
        if (!digits.empty() && end == digits.c_str() + digits.size()) {
            Utf8::append(out, cp == 0 || cp > 0x10FFFF ? Utf8::kReplacement : static_cast<char32_t>(cp));
            m_pos = semicolon + 1;
            return;
        }
    }
    out += '&';                                         // a stray ampersand stays as it is
    ++m_pos;
}

bool PlistReader::text(const std::string& closeName, std::string& out)
{
    out.clear();
    while (!atEnd()) {
        const char c = m_text[m_pos];
        if (c == '&') {
            appendEntity(out);
        } else if (c != '<') {
            out += c;
            ++m_pos;
        } else if (startsWith("<![CDATA[")) {
            const size_t end = m_text.find("]]>", m_pos + 9);
            if (end == std::string_view::npos)
                return fail("unterminated CDATA");
            out.append(m_text.substr(m_pos + 9, end - m_pos - 9));
            m_pos = end + 3;
        } else if (startsWith("<!--")) {
            const size_t end = m_text.find("-->", m_pos + 4);
            if (end == std::string_view::npos)
                return fail("unterminated comment");
            m_pos = end + 3;
        } else if (startsWith("</")) {
            return close(closeName);
        } else {
            return fail("element inside <" + closeName + ">");
        }
    }
    return fail("unterminated <" + closeName + ">");
}

bool PlistReader::scalar(const Tag& open, PlistValue& out)
{
    std::string content;
    if (!open.selfClosing && !text(open.name, content))
        return false;
    if (open.name == "string") {
        out = PlistValue::string(std::move(content));
        return true;
    }
    if (open.name == "date") {
        out = PlistValue::date(trimmed(content));
        return true;
    }
    if (open.name == "integer") {
        int64_t number = 0;
        if (!toInteger(trimmed(content), number))
            return fail("bad integer");
        out = PlistValue::integer(number);
        return true;
    }
    if (open.name == "real") {
        double number = 0;
        if (!toNumber(trimmed(content), number))
            return fail("bad real");
        out = PlistValue::real(number);
        return true;
    }
    auto bytes = Base64::decode(content);              // "data"
    if (!bytes)
        return fail("bad base64 data");
    out = PlistValue::data(std::move(*bytes));
    return true;
}

bool PlistReader::child(const std::string& container, Tag& out, bool& done)
{
    if (!skipMisc() || !tag(out))
        return false;
    done = out.closing;
    if (done && out.name != container)
        return fail("expected </" + container + ">");
    return true;
}

bool PlistReader::dictBody(PlistValue& out)
{
    PlistValue::Dict dict;
    for (;;) {
        Tag keyTag;
        bool done = false;
        if (!child("dict", keyTag, done))
            return false;
        if (done)
            break;
        if (keyTag.name != "key")
            return fail("expected <key> in <dict>");
        std::string key;
        if (!keyTag.selfClosing && !text("key", key))
            return false;
        Tag valueTag;
        if (!skipMisc() || !tag(valueTag))
            return false;
        if (valueTag.closing)
            return fail("key \"" + key + "\" without a value");
        PlistValue item;
        if (!value(valueTag, item))
            return false;
        dict.insert_or_assign(std::move(key), std::move(item));   // a repeated key: the last one wins
    }
    out = PlistValue::dict(std::move(dict));
    return true;
}

bool PlistReader::arrayBody(PlistValue& out)
{
    PlistValue::Array array;
    for (;;) {
        Tag itemTag;
        bool done = false;
        if (!child("array", itemTag, done))
            return false;
        if (done)
            break;
        PlistValue item;
        if (!value(itemTag, item))
            return false;
        array.push_back(std::move(item));
    }
    out = PlistValue::array(std::move(array));
    return true;
}

bool PlistReader::value(const Tag& open, PlistValue& out)
{
    if (open.closing)
        return fail("unexpected </" + open.name + ">");
    if (++m_depth > kMaxDepth)
        return fail("nesting too deep");
    bool ok = false;
    if (open.name == "dict")
        ok = open.selfClosing ? (out = PlistValue::dict({}), true) : dictBody(out);
    else if (open.name == "array")
        ok = open.selfClosing ? (out = PlistValue::array({}), true) : arrayBody(out);
    else if (open.name == "true" || open.name == "false") {
        out = PlistValue::boolean(open.name == "true");
        ok = open.selfClosing || close(open.name);
    } else if (open.name == "string" || open.name == "integer" || open.name == "real" || open.name == "data"
               || open.name == "date")
        ok = scalar(open, out);
    else
        ok = fail("unknown element <" + open.name + ">");
    --m_depth;
    return ok;
}

PlistValue PlistReader::document()
{
    if (!skipMisc())
        return {};
    if (atEnd()) {
        fail("empty document");
        return {};
    }
    Tag root;
    if (!tag(root))
        return {};
    PlistValue result;
    if (root.name == "plist" && !root.closing) {
        if (root.selfClosing) {
            fail("empty <plist>");
            return {};
        }
        Tag inner;
        if (!skipMisc() || !tag(inner) || !value(inner, result) || !close("plist"))
            return {};
    } else if (!value(root, result)) {
        return {};
    }
    if (skipMisc() && !atEnd())
        fail("content after the document");
    return result;
}

} // namespace engine
