#pragma once

class ResetTable;
class ScreenRegistry;

// The events subsystem's screens (the treasure dice board) and the module
// resets of the board and its two reward panels.
class EventsScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
