#pragma once

#include <memory>

namespace platform {

// Cancels one HTTP request. Copyable and safe to keep after the request has
// answered or its client is gone; cancelling then does nothing.
class RequestHandle {
public:
    RequestHandle() = default;
    explicit RequestHandle(std::weak_ptr<bool> cancelled) : m_cancelled(std::move(cancelled)) {}

    // After this the request's callback never runs.
    void cancel()
    {
        if (auto flag = m_cancelled.lock())
            *flag = true;
    }

    // True while the request may still call back.
    [[nodiscard]] bool pending() const
    {
        auto flag = m_cancelled.lock();
        return flag && !*flag;
    }

private:
    std::weak_ptr<bool> m_cancelled;
};

}  // namespace platform
