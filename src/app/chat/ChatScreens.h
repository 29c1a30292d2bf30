#pragma once

class ScreenRegistry;

// The chat subsystem's screens: the chat layer with its bullet comments.
class ChatScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
