#pragma once

class ModuleStates;
class ScreenRegistry;

// The events subsystem's screens, and the two modules whose resets run on to
// those of the screens they open (the activity hall, the daily list).
class EventsScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ModuleStates& modules);
};
