#pragma once

#include <cstdint>
#include <optional>

// Unix time in whole seconds for signatures and socket frames; tests fix it.
class AppClock {
public:
    [[nodiscard]] std::int64_t unixSeconds() const;
    void setFixed(std::optional<std::int64_t> seconds) { m_fixed = seconds; }

private:
    std::optional<std::int64_t> m_fixed;
};
