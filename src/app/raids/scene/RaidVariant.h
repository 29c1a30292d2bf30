#pragma once

// Where the world raid and the guild raid differ; everything else about the
// two raid screens is the same. One row per variant.
struct RaidVariant {
    const char* name;                 // the screen's class name
    const char* backgroundImage;
    const char* stateRequest;         // the serverApi name of the state request
    bool namesRoom;                   // requests carry {no} and packets {no, gid, room_no}
    int announcePacket;               // joins the room after a state reply
    bool announcesOnce;               // only after the first successful one
    int leavePacket;                  // leaves the room, once
    bool leavesAtBack;                // the back button leaves before it pops; release leaves otherwise
    int roomListPacket;
    int playerInPacket;
    int playerOutPacket;
    int attackPushPacket;
    bool drawsKillAtOnce;             // a kill push during the own attack is drawn as well as held
    bool stopsTimersBeforeReset;      // release order
    bool excludesTop10FromCrowd;      // a player of the top ten leaves the crowd
    const char* closedBannerText;     // the banner's line while the raid is not open
    bool asksStateAfterCountdowns;    // the ends of the start and fight countdowns ask for the state
    int rulesKind;                    // the kind of the rules dialog
    const char* attackRequest;        // the serverApi name of the attack request

    static const RaidVariant& world();
    static const RaidVariant& guild();
};
