/*
 * Reads a SocketControl from a JSON object, naming the accepted keys to CaseField first and
 * passing `where` on to each check it makes.
 */
#include "SocketControl.h"

#include "CaseField.h"

namespace fakeserver {

SocketControl SocketControl::fromJson(const Json& value, std::string_view where)
{
    CaseField::expectKeys(value, {"closeAll", "refuseFor", "restart"}, where);
    SocketControl control;
    control.closeAll = CaseField::flag(value, "closeAll", where);
    control.refuseFor = CaseField::seconds(value, "refuseFor", where);
    control.restart = CaseField::flag(value, "restart", where);
    return control;
}

} // namespace fakeserver
