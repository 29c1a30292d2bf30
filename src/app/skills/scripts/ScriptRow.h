#pragma once

#include <memory>

class SkillModel;
namespace engine {
class Node;
}

// One hand-written skill class: the name it plays under and how to make one on a layer.
struct ScriptRow {
    const char* className;
    std::shared_ptr<SkillModel> (*make)(const std::shared_ptr<engine::Node>& layer);
};
