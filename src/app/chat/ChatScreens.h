#pragma once

class ResetTable;
class ScreenRegistry;

// The chat subsystem's screens (the chat layer with its bullet comments) and
// the module reset of its rows ("ChatCell").
class ChatScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
