#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace platform::test {

// Stands in for the engine's post(): tasks from any thread, run by drain() on
// the test thread.
class TaskQueue {
public:
    void post(std::function<void()> task)
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }

    void drain()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(m_mutex);
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

}  // namespace platform::test
