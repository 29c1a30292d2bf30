#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

// The module resets by module name ("RuleTipsCtrl", "ActivityHallView" ...),
// one table per AppContext beside its screen registry. Each subsystem fills
// its entries in its registerScreens(); a caller runs a list of names in its
// own order. A reset only forgets module state: it never frees a screen that
// still lives.
class ResetTable {
public:
    using Reset = std::function<void()>;

    // A later add under the same name replaces the entry.
    void add(const std::string& module, Reset reset);
    [[nodiscard]] bool has(const std::string& module) const;
    // Runs the module's reset; a name without one logs and gives false.
    bool run(const std::string& module) const;
    // Runs each listed module's reset once, in the order given.
    void run(std::span<const char* const> modules) const;

private:
    std::map<std::string, Reset, std::less<>> m_resets;
};
