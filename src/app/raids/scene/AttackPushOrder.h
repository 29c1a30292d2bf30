#pragma once

#include "data/Json.h"

#include <cstdint>
#include <vector>

// Puts the raid's attack pushes in the order of their running numbers. Each
// push names its number `atk_num` and the step `atk_len` back to the push
// before it; a push that follows on from the last applied one is applied with
// every held push that then follows on, one that comes ahead of a missing push
// is held, and a flush applies the oldest held push across the gap. Nothing is
// ever asked again of the server.
class AttackPushOrder {
public:
    struct Arrival {
        std::vector<Json> applied;   // the pushes' data, in the order to draw them
        bool held = false;           // the push waits for a missing one
    };

    // One push frame. A frame without `data`, `atk_num` or `atk_len` is ignored;
    // once a push has been applied, one numbered at or below it is a repeat and
    // is dropped, as is a second copy of a held push.
    Arrival receive(const Json& frame);
    // Closes one gap: the oldest held push is applied, then every one that
    // follows on from it. Nothing when no push is held.
    std::vector<Json> flush();

    [[nodiscard]] bool hasHeld() const { return !atkDataArray.empty(); }

    std::int64_t atkPreviousNumber = -1;   // -1: nothing applied yet
    std::vector<Json> atkDataArray;        // held frames, descending by atk_num; the last is the oldest

private:
    void drain(std::vector<Json>& applied);
    void apply(const Json& frame, std::int64_t number, std::vector<Json>& applied);
};
