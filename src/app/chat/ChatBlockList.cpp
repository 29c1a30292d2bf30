/*
 * Keeps a set of player ids as one JSON object in the key-value store. Each call decodes the
 * stored text afresh, and a change writes the whole object back, so no copy is held in memory
 * between calls.
 */
#include "app/chat/ChatBlockList.h"

#include "app/core/AppContext.h"
#include "data/JsonRead.h"
#include "platform/store/KvStore.h"

#include <string>

namespace {

void storeList(const Json& list)
{
    auto& kv = AppContext::get().store();
    kv.setString(ChatBlockList::kFilterKey, list.dump());
    kv.flush();
}

}  // namespace

std::optional<Json> ChatBlockList::getFilterUesrData()
{
    const std::string text = AppContext::get().store().getString(kFilterKey);
    if (text.empty())
        return std::nullopt;
    auto decoded = decodeJson(text);
    if (!decoded || !decoded->is_object())
        return std::nullopt;
    return decoded;
}

void ChatBlockList::saveFilterUser(const Json& record)
{
    const std::string uid = toText(field(record, "uid"));
    if (uid.empty())
        return;
    Json list = getFilterUesrData().value_or(Json::object());
    // The id is the key, so blocking a player twice leaves one entry.
    list[uid] = true;
    storeList(list);
}

void ChatBlockList::removeFilterUser(const Json& record)
{
    auto list = getFilterUesrData();
    if (!list)
        return;
    list->erase(toText(field(record, "uid")));
    storeList(*list);
}

bool ChatBlockList::isFiltered(const Json& uid)
{
    const std::string text = toText(uid);
    const auto list = getFilterUesrData();
    // The order matters: the list is dereferenced only once it is known to exist.
    return !text.empty() && list && isTruthy(field(*list, text));
}
