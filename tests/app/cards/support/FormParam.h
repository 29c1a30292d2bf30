#pragma once

#include "Json.h"   // the fake server's

#include <string>

namespace cardtest {

// The value of a form field of a recorded request; "<none>" when it was not sent.
inline std::string param(const fakeserver::Json& request, const std::string& key)
{
    for (const auto& pair : request["params"])
        if (pair[0] == key)
            return pair[1].get<std::string>();
    return "<none>";
}

// The last recorded request to `path`; null when there is none.
template <class Entries>
fakeserver::Json lastTo(const Entries& requests, const std::string& path)
{
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if ((*it)["path"] == path)
            return *it;
    return fakeserver::Json();
}

}  // namespace cardtest
