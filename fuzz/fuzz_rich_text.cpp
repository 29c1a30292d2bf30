// Builds rich texts and labels from arbitrary bytes (text that is often not
// valid UTF-8, any sizes, widths, outlines and element mixes), lays them out,
// draws a frame on the null backend and checks that the geometry stays sane.
#include <SDL_log.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/label/GlyphPageUploader.h"
#include "engine/label/Label.h"
#include "engine/label/RichElementCustomNode.h"
#include "engine/label/RichElementImage.h"
#include "engine/label/RichElementNewLine.h"
#include "engine/label/RichElementText.h"
#include "engine/label/RichText.h"
#include "engine/render/NullRenderer.h"

namespace {

// Reads the input as a small program: the first byte sets the width of one rich text, then each
// round takes an operation byte and a size byte and lets the operation read its own operands.
// Reader hands out the bytes; once the input is used up it gives zeros and empty strings, so the
// last operation still completes. Geometry that fails a check aborts the process. The null
// renderer is shared by all runs, while the rich text is new for each input.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    [[nodiscard]] bool more() const { return at < size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::string text()
    {
        const std::size_t length = std::min<std::size_t>(byte(), size - at);
        std::string out(reinterpret_cast<const char*>(data + at), length);
        at += length;
        return out;
    }
};

// Aborting also works where NDEBUG is defined, which would remove an assert.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool finite(engine::Size s) { return std::isfinite(s.width) && std::isfinite(s.height) && s.width >= 0 && s.height >= 0; }

void drawFrame(engine::Renderer& renderer, engine::Node& node)
{
    renderer.beginFrame({{750, 1334}, {750, 1334}});
    node.visit(renderer, engine::AffineTransform::identity(), true);
    renderer.endFrame();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The comma expression sits in a static's initializer, so the log priority is set once, on the
    // first input.
    static const bool quiet = (SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL), true);
    (void)quiet;
    Reader in{data, size};
    // Widths run from 0 to 765 in steps of 3; an empty input gives 0 and skips the loop.
    const float width = static_cast<float>(in.byte()) * 3;
    auto richText = engine::RichText::create({width, 200});
    static engine::NullRenderer renderer;
    // Each round takes at least the operation byte, so the loop ends whatever the input holds.
    while (in.more()) {
        const std::uint8_t op = in.byte();
        const float fontSize = static_cast<float>(in.byte() % 40);   // 0 and tiny sizes too
        // One byte carries both the operation and its variant: 28 gives 28 % 6 = 4, a label, with
        // outline 28 / 6 % 5 = 4 and, being even, a height of 0.
        switch (op % 6) {
        case 0:
            richText->pushBackElement(engine::RichElementText::create(in.text(), {255, 255, 255}, "common/Hei.ttf",
                                                                      fontSize, op / 6 % 6));
            break;
        case 1:
            richText->pushBackElement(engine::RichElementImage::create(in.text()));
            break;
        case 2: {
            auto node = engine::Node::create<engine::Node>();
            node->setContentSize({static_cast<float>(in.byte()) * 2, static_cast<float>(in.byte())});
            richText->pushBackElement(engine::RichElementCustomNode::create(node));
            break;
        }
        case 3:
            richText->pushBackElement(engine::RichElementNewLine::create());
            break;
        case 4: {
            auto label = engine::Label::create(in.text(), "common/Hei.ttf", fontSize,
                                               {static_cast<float>(in.byte()), static_cast<float>(op & 1 ? in.byte() : 0)});
            label->enableOutline(op / 6 % 5);
            // The signed cast lets the spacing go negative: from -16 to 15.875, with byte 248 read
            // as -8 and giving -1.
            label->setLetterSpacing(static_cast<float>(static_cast<std::int8_t>(in.byte())) / 8);
            check(finite(label->getContentSize()));
            // A code point takes at least one byte in UTF-8, so the text can't yield more glyphs
            // than it has bytes.
            check(label->getLaidOutText().glyphCount() <= label->getString().size());
            drawFrame(renderer, *label);
            label->setString(in.text());
            check(finite(label->getContentSize()));
            drawFrame(renderer, *label);
            break;
        }
        default:
            drawFrame(renderer, *richText);          // lays out what came so far; more may follow
            break;
        }
    }
    const float height = richText->getLaidOutHeight();
    check(std::isfinite(height) && height >= 0);
    // 200 is the height the rich text was created with, so no child may be positioned above it.
    for (const auto& child : richText->getChildren())
        check(std::isfinite(child->getPositionX()) && std::isfinite(child->getPositionY()) && child->getPositionY() <= 200);
    drawFrame(renderer, *richText);
    // The renderer outlives the call, so glyph pages add up from input to input; the ninth page
    // triggers the release.
    if (engine::GlyphPageUploader::forRenderer(renderer).atlas().pageCount() > 8)
        engine::GlyphPageUploader::release(renderer);    // keeps the atlas of stray code points bounded
    return 0;
}
