#pragma once

// Whether the labels a player sees on a running scene can be read: the scene drawn by the
// GL renderer with the stand-in art, every label a player sees stands out from what is
// drawn behind it, and none lies on a stand-in picture that carries a caption of its own
// (text over text).
#include "ContrastProbe.h"
#include "GLPixelProbe.h"
#include "GLTestContext.h"
#include "app/layout/LayoutCheck.h"
#include "engine/files/Files.h"
#include "engine/label/Label.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace contrastprobe {

// A finding left in place, with its reason: the screen ("" for every screen), a part of
// the label's path and a part of what was found.
using Known = layouttest::Exception;

// Findings the screens mean, each with its reason.
inline const std::vector<Known>& exceptions()
{
    static const std::vector<Known> table{
        // A line in pure red (255, 0, 0) on the dark ground: its hue sets it apart, its brightness
        // reaches a spread of about 55 at most.
        {"advance", "CardAdvancedCtrl/centerContent/topContent/infoLabel", "hard to read",
         "the advance note is drawn in pure red"},
        // The carousel's side cards (slots 2 and 3) are tinted to grey level 150, their name bars too.
        {"", "RegisterRoleCtrl/BigFace/Label", "hard to read", "a side card of the carousel is tinted grey"},
        // A bullet comment crosses the screen over whatever is there, in its palette colour with a
        // black outline of 2 px.
        {"", "BarrageCtrl/danmuNode/danmuComment", "", "the comments fly over what is there"},
        // The war button's state caption pulses forever from opacity 0: fade in over 1 s, fade out
        // over 1 s; a shot may catch it faint.
        {"guild hall", "GuildHallCtrl/home_button_16_0/statetText", "hard to read", "the war state caption pulses"},
    };
    return table;
}

// Faults found and not yet mended; take a row off with its mend. Any finding outside both
// tables fails the probe.
inline const std::vector<Known>& openFaults()
{
    static const std::vector<Known> table{
    };
    return table;
}

inline constexpr int kLeastSpread = 60;   // of 255 in brightness

// A stand-in picture's own caption: where the generator writes it, as fractions of the
// picture from its top left.
struct Caption {
    std::string path;
    engine::Rect text;   // x, y from the top left, width and height, all 0..1
};

// Where the caption's text lies, as tools/standins/draw.py writes it: centred in the band of
// its kind of picture, as large as fits (a wide character as wide as it is high, any other
// 0.6 of that). A change of the bands there is made here too.
inline engine::Rect captionText(const std::string& kind, const std::string& text, float width, float height)
{
    engine::Rect band{0, 0, 1, 1};
    if (kind == "background")
        band = {0, 0.4f, 1, 0.2f};
    else if (kind == "tab")
        band = {0, 0.68f, 1, 0.28f};
    else if (kind == "card")
        band = {0, 0.72f, 1, 0.26f};
    else if (kind == "icon")
        band = {0.1f, 0.1f, 0.8f, 0.8f};
    float ems = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        ems += bytes >= 3 ? 1.0f : 0.6f;
        i += bytes;
    }
    const float bandWidth = band.size.width * width;
    const float bandHeight = band.size.height * height;
    const float size = std::max(8.0f, std::min({bandHeight * 0.6f, bandWidth * 0.9f / std::max(1.0f, ems),
                                                (bandWidth - 4) / std::max(1.0f, ems)}));
    const float w = std::min(bandWidth, size * ems) / width;
    const float h = std::min(bandHeight, size) / height;
    return {band.minX() + (band.size.width - w) / 2, band.minY() + (band.size.height - h) / 2, w, h};
}

// The stand-in pictures that carry a caption of their own.
inline const std::vector<Caption>& captionedPictures()
{
    static const std::vector<Caption> captions = [] {
        std::vector<Caption> found;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(CLIENT_SOURCE_DIR) + "/tools/standins/manifest")) {
            std::ifstream in(entry.path());
            const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
            if (!manifest.is_object() || !manifest.contains("pictures"))
                continue;
            for (const nlohmann::json& picture : manifest["pictures"]) {
                const std::string text = picture.value("caption", "");
                const nlohmann::json size = picture.value("size", nlohmann::json::array({1, 1}));
                if (!text.empty() && size.size() == 2)
                    found.push_back({picture.value("path", ""),
                                     captionText(picture.value("kind", "panel"), text, size[0].get<float>(),
                                                 size[1].get<float>())});
            }
        }
        return found;
    }();
    return captions;
}

class ScreenReader {
public:
    explicit ScreenReader(EngineHarness& app) : m_app(app), m_check(app, {}) {}

    // Every label a player sees on the running scene is readable on a GL shot of it.
    void expectReadable(const std::string& screen)
    {
        const engine::Size visible = m_app.runtime().getVisibleSize();
        const int width = static_cast<int>(visible.width);
        const int height = static_cast<int>(visible.height);
        const engine::Image shot = renderOffscreen(GLTestContext::instance().renderer(), visible, width, height,
                                                   {0, 0, 0, 1}, [&](engine::Renderer& renderer) {
                                                       m_app.scene()->visit(renderer, engine::AffineTransform::identity(),
                                                                          true);
                                                   });
        std::vector<contrastprobe::Unreadable> found;
        for (const layouttest::ShownLabel& label : m_check.shownLabels()) {
            const engine::Rect text = textPart(label);
            const dumpprobe::Box box{text.minX(), text.minY(), text.size.width, text.size.height};
            if (box.w < 8 || box.h < 8 || known(screen, label.path, "hard to read"))
                continue;
            const int spread = contrastprobe::spreadIn(shot, box);
            if (spread < kLeastSpread)
                found.push_back({label.text + "\" " + label.path + " \"", box, spread});
        }
        expectNoTextOverCaptions(screen);
        if (found.empty())
            return;
        std::string file = "contrast_" + screen + "_" + std::to_string(height) + ".png";
        for (char& c : file)
            c = c == ' ' ? '_' : c;
        EXPECT_TRUE(shot.savePng(std::string(CLIENT_BINARY_DIR) + "/" + file));
        ADD_FAILURE() << screen << ", hard to read (see " << file << "):\n" << contrastprobe::describe(found);
    }
    // The part of a label's shown box its text takes: a label in a box wider than its
    // text (a fixed width) is measured over the text alone, placed as the label aligns it.
    static engine::Rect textPart(const layouttest::ShownLabel& label)
    {
        const auto* text = dynamic_cast<const engine::Label*>(label.node);
        if (!text)
            return label.box;
        float widest = 0;
        for (const auto& line : text->getLaidOutText().lines)
            widest = std::max(widest, line.width);
        const float inner = text->getContentSize().width;
        const float used = std::min(inner, widest + 2.0f * static_cast<float>(text->getOutlineWidth()) + 4);
        if (inner <= 0 || used >= inner)
            return label.box;
        const engine::TextHAlign align = text->getTextStyle().hAlign;
        const float start = align == engine::TextHAlign::Left ? 0 : align == engine::TextHAlign::Right ? inner - used
                                                                                                     : (inner - used) / 2;
        const engine::Rect local{start, 0, used, text->getContentSize().height};
        const engine::Rect world = text->getNodeToWorldTransform().apply(local);
        const float x0 = std::max(world.minX(), label.box.minX());
        const float x1 = std::min(world.maxX(), label.box.maxX());
        return x1 > x0 ? engine::Rect{x0, label.box.minY(), x1 - x0, label.box.size.height} : label.box;
    }

    // No label a player sees has its centre on the caption of a stand-in picture drawn
    // under it. A picture or label of no size draws nothing: a hit's number and word are
    // built at scale 0 before the hit lands, both collapsed on one point.
    void expectNoTextOverCaptions(const std::string& screen)
    {
        const auto drawn = [](const engine::Rect& box) { return box.size.width > 0 && box.size.height > 0; };
        auto& textures = engine::ResourceContext::current().textures();
        std::map<const engine::Texture*, const Caption*> captioned;
        for (const Caption& caption : captionedPictures())
            if (textures.contains(caption.path))
                captioned[textures.get(caption.path).get()] = &caption;
        std::vector<std::pair<const layouttest::ShownPicture*, engine::Rect>> captions;   // in world space
        const std::vector<layouttest::ShownPicture> pictures = m_check.shownPictures();
        for (const layouttest::ShownPicture& picture : pictures) {
            const auto found = captioned.find(picture.sprite->getTexture().get());
            if (found == captioned.end() || !drawn(picture.shown))
                continue;
            const engine::Rect& text = found->second->text;
            const engine::Rect& box = picture.box;
            const engine::Rect world{box.minX() + text.minX() * box.size.width,
                                     box.maxY() - (text.minY() + text.size.height) * box.size.height,
                                     text.size.width * box.size.width, text.size.height * box.size.height};
            if (picture.shown.containsPoint({world.midX(), world.midY()}))
                captions.emplace_back(&picture, world);
        }
        for (const layouttest::ShownLabel& label : m_check.shownLabels())
            for (const auto& [picture, text] : captions)
                if (drawn(label.box) && picture->order < label.order &&
                    text.containsPoint({label.box.midX(), label.box.midY()})) {
                    const std::string what = "lies on the caption of " + captioned[picture->sprite->getTexture().get()]->path;
                    if (!known(screen, label.path, what))
                        ADD_FAILURE() << screen << ": \"" << label.text << "\" " << label.path << " " << what;
                }
    }
    static bool known(const std::string& screen, const std::string& path, const std::string& what)
    {
        const auto matches = [&](const Known& k) {
            return (!*k.screen || screen == k.screen) && path.find(k.pathPart) != std::string::npos &&
                   what.find(k.what) != std::string::npos;
        };
        return std::any_of(exceptions().begin(), exceptions().end(), matches) ||
               std::any_of(openFaults().begin(), openFaults().end(), matches);
    }

private:
    EngineHarness& m_app;
    layouttest::LayoutCheck m_check;
};

}  // namespace contrastprobe
