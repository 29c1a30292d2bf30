#pragma once

// The module resets a chat layer's teardown runs, in order: "ChatCell",
// "EnemyFormationCtrl", "ActivityHallCtrl". The chat rows' is ours; the other
// two modules are not built yet and have no reset to run, so their entries
// are no-ops here until the named reset table of the main frame takes them.
class ChatModuleResets {
public:
    static void run();
};
