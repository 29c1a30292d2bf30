#pragma once
#include <string>
#include <string_view>

#include "engine/plist/PlistValue.h"

namespace engine {

class Files;

// Reads XML property lists: dict, array, key, string, integer, real, true,
// false, data (base64) and date (kept as text). The prolog, a DOCTYPE, comments
// and whitespace between elements are skipped. Malformed input of any kind
// gives an error value with a line number, never an exception.
class PlistReader {
public:
    [[nodiscard]] static PlistValue parse(std::string_view xml);
    // Resolved through the search paths; a missing file is an error value.
    [[nodiscard]] static PlistValue parseFile(const Files& files, std::string_view file);

private:
    struct Tag {
        std::string name;
        bool closing = false;
        bool selfClosing = false;
    };

    explicit PlistReader(std::string_view text) : m_text(text) {}

    PlistValue document();
    bool value(const Tag& open, PlistValue& out);
    bool child(const std::string& container, Tag& out, bool& done);   // done: the container's end tag
    bool dictBody(PlistValue& out);
    bool arrayBody(PlistValue& out);
    bool scalar(const Tag& open, PlistValue& out);
    bool text(const std::string& closeName, std::string& out);
    bool tag(Tag& out);
    bool close(const std::string& name);
    bool skipMisc();
    void appendEntity(std::string& out);
    [[nodiscard]] bool startsWith(std::string_view prefix) const;
    [[nodiscard]] bool atEnd() const { return m_pos >= m_text.size(); }
    bool fail(const std::string& message);

    std::string_view m_text;
    size_t m_pos = 0;
    int m_depth = 0;
    std::string m_error;
};

} // namespace engine
