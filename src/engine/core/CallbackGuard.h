#pragma once
#include <exception>
#include <functional>
#include <string>

namespace engine {

// Runs game callbacks so that an exception escaping one is reported to the error
// handler and the frame loop carries on. Every timer, action step, posted task and
// listener call goes through it.
class CallbackGuard {
public:
    using Handler = std::function<void(const std::string&)>;

    static void setHandler(Handler handler);     // empty: print to stderr
    static void report(const std::string& message);

    // Calls f(); returns false when it threw (the error was reported).
    template <class F>
    static bool run(F&& f) noexcept
    {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            report(e.what());
        } catch (...) {
            report("unknown exception");
        }
        return false;
    }
};

} // namespace engine
