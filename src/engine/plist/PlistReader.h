#pragma once
#include <string>
#include <string_view>

#include "engine/plist/PlistValue.h"

namespace pugi {
class xml_node;
}

namespace engine {

class Files;

// Reads XML property lists: dict, array, key, string, integer, real, true,
// false, data (base64) and date (kept as text). pugixml parses the XML (prolog,
// DOCTYPE, comments, entities and CDATA included); this class maps the elements
// onto values. Malformed input of any kind gives an error value,
// never an exception: XML syntax errors carry pugixml's description, the others
// our own words, both with the line and column. Nesting deeper than 256 values is refused.
class PlistReader {
public:
    [[nodiscard]] static PlistValue parse(std::string_view xml);
    // Resolved through the search paths; a missing file is an error value.
    [[nodiscard]] static PlistValue parseFile(const Files& files, std::string_view file);

private:
    explicit PlistReader(std::string_view text) : m_text(text) {}

    PlistValue document();
    bool value(const pugi::xml_node& node, int depth, PlistValue& out);
    bool dictBody(const pugi::xml_node& node, int depth, PlistValue& out);
    bool arrayBody(const pugi::xml_node& node, int depth, PlistValue& out);
    bool scalar(const pugi::xml_node& node, PlistValue& out);
    bool text(const pugi::xml_node& node, std::string& out);
    bool elements(const pugi::xml_node& parent, std::vector<pugi::xml_node>& out);   // text between them refused
    bool fail(const pugi::xml_node& at, const std::string& message);
    bool failAt(size_t offset, const std::string& message);

    std::string_view m_text;
    std::string m_error;
};

} // namespace engine
