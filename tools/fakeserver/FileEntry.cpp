/*
 * Builds one served-file entry from JSON, checking the URL, the file's location and the cut-off
 * options in turn. Any failed check throws with the entry's place, so a returned entry has a file
 * that existed at load time.
 */
#include "FileEntry.h"

#include "CaseField.h"

namespace fakeserver {

FileEntry FileEntry::fromJson(const Json& value, const std::string& baseDir, std::string_view where,
                              const Placeholders& placeholders)
{
    CaseField::expectKeys(value, {"url", "file", "truncate", "drop", "contentType"}, where);
    FileEntry entry;
    const auto url = CaseField::text(value, "url", where);
    if (!url || url->empty() || url->front() != '/')
        CaseField::fail(where, "\"url\" must be a path starting with \"/\"");
    entry.url = *url;
    const auto name = CaseField::text(value, "file", where);
    if (!name || name->empty())
        CaseField::fail(where, "\"file\" names a file of the case folder");
    // The name may carry a placeholder prefix; fileRoot splits it into the folder to search and
    // the name within it.
    const auto [root, inside] = placeholders.fileRoot(baseDir, *name);
    if (inside != *name && root.empty())   // a "{{standins}}/" name in a build without the folder
        CaseField::fail(where, "this build has no stand-in folder for " + *name);
    entry.file = CaseField::fileInside(root, inside, "file", where);
    if (const auto truncate = CaseField::integer(value, "truncate", where)) {
        // Checked before the cast, since -1 would become a huge size_t.
        if (*truncate < 0)
            CaseField::fail(where, "\"truncate\" is a byte count");
        entry.truncate = static_cast<size_t>(*truncate);
    }
    entry.drop = CaseField::flag(value, "drop", where);
    // Dropping needs a byte count to stop at. A truncate of 0 is valid, as the optional tests for
    // presence, not value.
    if (entry.drop && !entry.truncate)
        CaseField::fail(where, "\"drop\" needs \"truncate\"");
    if (const auto type = CaseField::text(value, "contentType", where))
        entry.contentType = *type;
    return entry;
}

} // namespace fakeserver
