#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"

// The banner of a raid that is not open yet, with its start countdown.
class RemoteNode : public virtual RaidNode {
public:
    // Removes the banner and stops the start countdown.
    virtual void clearContentNode() = 0;
    // Kind 0: the raid is not open; kind 1: it opens soon.
    virtual void setData(const Json& record, int kind) = 0;
};
