/*
 * Turns a caught exception or a plain message into one console block and one error log record.
 * Both report() overloads end in the string_view one, which returns the text it logged.
 */
#include "platform/log/ErrorTrap.h"

#include "platform/log/ErrorLog.h"
#include "platform/log/Log.h"

namespace platform {

std::string ErrorTrap::messageOf(const std::exception_ptr& error)
{
    if (!error)
        return "unknown error";
    // Rethrowing is the way to reach the exception behind the pointer; types outside
    // std::exception carry no readable message.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string ErrorTrap::report(const std::exception_ptr& error)
{
    return report(messageOf(error));
}

std::string ErrorTrap::report(std::string_view message)
{
    const std::string text(message);
    cclog("----------------------------------------");
    cclog("error: %s", text.c_str());
    cclog("----------------------------------------");
    cclog("gameErrorLog path: %s", m_log.path().c_str());
    m_log.append(text);
    return text;
}

}  // namespace platform
