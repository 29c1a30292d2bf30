#include "FrameScript.h"

#include "CaseField.h"
#include "FrameCodec.h"

namespace fakeserver {
namespace {

std::optional<uint32_t> word(const Json& object, const char* key, std::string_view where)
{
    const auto value = CaseField::integer(object, key, where);
    if (!value)
        return std::nullopt;
    if (*value < 0 || *value > 0xffffffffLL)
        CaseField::fail(where, std::string("\"") + key + "\" must fit in 32 bits");
    return static_cast<uint32_t>(*value);
}

} // namespace

FrameScript FrameScript::fromJson(const Json& value, std::string_view where)
{
    CaseField::expectKeys(value, {"type", "body", "raw", "length", "delay", "split", "gap", "merged", "close"}, where);
    FrameScript frame;
    frame.type = word(value, "type", where);
    frame.length = word(value, "length", where);
    frame.delay = CaseField::seconds(value, "delay", where);
    frame.close = CaseField::flag(value, "close", where);
    if (value.contains("gap"))
        frame.gap = CaseField::seconds(value, "gap", where);
    if (value.contains("body") && value.contains("raw"))
        CaseField::fail(where, "give \"body\" or \"raw\", not both");
    if (const auto it = value.find("body"); it != value.end())
        frame.body = it->dump();
    if (const auto raw = CaseField::text(value, "raw", where))
        frame.body = *raw;
    if (const Json* split = CaseField::list(value, "split", where)) {
        for (const auto& size : *split) {
            if (!size.is_number_unsigned() || size.get<size_t>() == 0)
                CaseField::fail(where, "\"split\" holds chunk sizes above 0");
            frame.split.push_back(size.get<size_t>());
        }
    }
    if (const Json* merged = CaseField::list(value, "merged", where))
        frame.merged = listFromJson(*merged, std::string(where) + ".merged");
    if (!frame.type && frame.merged.empty() && !frame.close)
        CaseField::fail(where, "a frame needs \"type\", \"merged\" or \"close\"");
    if (frame.type && !frame.merged.empty())
        CaseField::fail(where, "give \"type\" or \"merged\", not both");
    return frame;
}

std::vector<FrameScript> FrameScript::listFromJson(const Json& value, std::string_view where)
{
    if (!value.is_array())
        CaseField::fail(where, "expected a list of frames");
    std::vector<FrameScript> frames;
    for (size_t i = 0; i < value.size(); ++i)
        frames.push_back(fromJson(value[i], std::string(where) + "[" + std::to_string(i) + "]"));
    return frames;
}

FrameScript FrameScript::simple(uint32_t type, std::string body)
{
    FrameScript frame;
    frame.type = type;
    frame.body = std::move(body);
    return frame;
}

std::string FrameScript::bytes() const
{
    if (!merged.empty()) {
        std::string out;
        for (const auto& inner : merged)
            out += inner.bytes();
        return out;
    }
    if (!type)
        return "";
    if (length)
        return FrameCodec::encodeWithLength(*length, *type, body);
    return FrameCodec::encode(*type, body);
}

Json FrameScript::describe() const
{
    Json out = Json::array();
    if (!merged.empty()) {
        for (const auto& inner : merged)
            for (auto& item : inner.describe())
                out.push_back(std::move(item));
    } else if (type) {
        out.push_back({{"type", *type},
                       {"length", length.value_or(static_cast<uint32_t>(FrameCodec::kHeaderSize + body.size()))},
                       {"body", body}});
    }
    return out;
}

} // namespace fakeserver
