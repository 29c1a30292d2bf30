#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Label;
class RichElement;
class RichElementText;
class RichTextFlow;

// Text, pictures and nodes flowing in lines at the width of the node, laid out
// from its top down. The size is fixed by the caller (no automatic sizing): the
// content wraps at its width, by the label rules (CJK at any character, other
// text at blanks, a word wider than a line by characters), and may run below
// the bottom; getLaidOutHeight() tells how far it goes. Elements can be added
// at any time; the content is laid out again once, before the next draw or
// measure. Picture paths must be safe relative resource paths, else the
// element is skipped with a log line.
class RichText : public Node {
public:
    static std::shared_ptr<RichText> create(Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "RichText"; }
    [[nodiscard]] std::string dumpText() const override;      // the texts of all text elements

    void pushBackElement(std::shared_ptr<RichElement> element);
    [[nodiscard]] size_t getElementCount() const { return m_entries.size(); }
    void setContentSize(Size size) override;                  // a new width wraps again

    void formatText();                                         // lays out now if anything changed
    [[nodiscard]] float getLaidOutHeight();                    // of all lines, after formatText()
    [[nodiscard]] size_t getLayoutCount() const { return m_layouts; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty) override;

private:
    struct Entry {
        std::shared_ptr<RichElement> element;
        std::shared_ptr<Node> node;                            // picture or custom node, a child for good
    };

    void flowText(const RichElementText& text, RichTextFlow& flow);

    std::vector<Entry> m_entries;
    std::vector<std::shared_ptr<Label>> m_fragments;           // one label per line piece of a text
    bool m_dirty = false;
    float m_laidOutHeight = 0;
    size_t m_layouts = 0;
};

} // namespace engine
