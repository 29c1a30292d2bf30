#pragma once
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class ShapeNode;
class Label;

// What stands in for a missing picture under --show-missing: an outlined box the size
// of its owner (a small square about the owner's origin when that size is 0) with the
// file name in it. It follows later changes of the owner's size.
class MissingResourceBox : public Node {
public:
    static constexpr float kUnknownSize = 24;
    static constexpr const char* kBoxName = "missingResource";

    // Adds a box to `owner` when the current resource context shows missing files.
    static void attachIfShown(Node& owner, const std::string& file);

    explicit MissingResourceBox(std::string file) : m_file(std::move(file)) {}
    void init() override;
    [[nodiscard]] const char* className() const override { return "MissingResourceBox"; }
    [[nodiscard]] std::string dumpText() const override { return m_file; }
    [[nodiscard]] const std::string& getFile() const { return m_file; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty) override;

private:
    void fit(Size ownerSize);

    std::string m_file;
    std::shared_ptr<ShapeNode> m_outline;
    std::shared_ptr<Label> m_name;
    Size m_fittedTo{-1, -1};
};

} // namespace engine
