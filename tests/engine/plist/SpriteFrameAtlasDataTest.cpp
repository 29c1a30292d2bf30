/*
 * Reads sprite frame property lists of formats 0 to 3 into records sorted by name, and checks
 * rectangles, rotation, offsets, sizes, aliases and the texture path. Most tests build the text
 * with atlasPlist, parse it with PlistReader and hand the value to fromPlist; ok() is checked
 * before the frames are read. The last test loads real files from a temporary directory, because
 * there the plist's own path takes part in naming the texture.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/SpriteFrameAtlasData.h"
#include "engine/files/TempDir.h"

using engine::PlistReader;
using engine::Rect;
using engine::Size;
using engine::SpriteFrameAtlasData;
using engine::SpriteFrameRecord;
using engine::Vec2;

namespace {

// Wraps frame entries in the shape the formats share: a frames dict, then a metadata dict with the
// format number. Both strings are pasted in as they are, so they must be complete key and value
// pairs in valid XML.
std::string atlasPlist(int format, const std::string& frames, const std::string& extraMetadata = "")
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames
         + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) + "</integer>"
         + extraMetadata + "</dict></dict></plist>";
}

} // namespace

TEST(PlistSpriteFrameAtlas, ReadsEveryFormat)
{
    // The formats spell the same record with different keys: separate numbers in 0, brace strings
    // under frame in 1 and 2, textureRect and textureRotated in 3. The original width of -32 in
    // format 0 must come out as 32, and an entry without a rotation key counts as not rotated.
    const struct {
        int format;
        std::string frames;
        SpriteFrameRecord expected;
    } cases[] = {
        {0,
         "<key>f0.png</key><dict><key>x</key><real>1</real><key>y</key><real>2</real><key>width</key><real>30</real>"
         "<key>height</key><real>40</real><key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>"
         "<key>originalWidth</key><integer>-32</integer><key>originalHeight</key><integer>44</integer></dict>",
         {"f0.png", Rect(1, 2, 30, 40), false, Vec2(0.5f, -1), Size(32, 44)}},
        {1,
         "<key>f1.png</key><dict><key>frame</key><string>{{5,6},{7,8}}</string>"
         "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{7,8}</string></dict>",
         {"f1.png", Rect(5, 6, 7, 8), false, Vec2(0, 0), Size(7, 8)}},
        {2,
         "<key>run2.png</key><dict><key>frame</key><string>{{10, 20}, {64, 32}}</string>"
         "<key>offset</key><string>{-2.5,3}</string><key>rotated</key><true/>"
         "<key>sourceColorRect</key><string>{{1,2},{64,32}}</string><key>sourceSize</key><string>{70,40}</string></dict>",
         {"run2.png", Rect(10, 20, 64, 32), true, Vec2(-2.5f, 3), Size(70, 40)}},
        {3,
         "<key>hit.png</key><dict><key>aliases</key><array/><key>spriteOffset</key><string>{1,-1}</string>"
         "<key>spriteSize</key><string>{20,30}</string><key>spriteSourceSize</key><string>{24,34}</string>"
         "<key>textureRect</key><string>{{100,200},{20,30}}</string><key>textureRotated</key><true/></dict>",
         {"hit.png", Rect(100, 200, 20, 30), true, Vec2(1, -1), Size(24, 34)}},
    };
    for (const auto& c : cases) {
        const auto atlas = SpriteFrameAtlasData::fromPlist(PlistReader::parse(atlasPlist(c.format, c.frames)));
        ASSERT_TRUE(atlas.ok()) << c.format << ": " << atlas.error();
        EXPECT_EQ(atlas.format(), c.format);
        // One entry goes in, so one record comes out; the assertion keeps the index below in
        // range.
        ASSERT_EQ(atlas.frames().size(), 1u) << c.format;
        // Comparing whole records also checks that the name comes from the dict key. A rotated
        // frame keeps its rectangle as written: 64 by 32 in format 2, with no swap of width and
        // height.
        EXPECT_EQ(atlas.frames()[0], c.expected) << "format " << c.format;
    }
}

TEST(PlistSpriteFrameAtlas, SortsFramesByNameAndKeepsAliases)
{
    // run2 claims a free name and also the name of the real frame run1. The three origins differ,
    // so the checks can tell which frame a name leads to.
    const auto atlas = SpriteFrameAtlasData::fromPlist(PlistReader::parse(atlasPlist(
        3,
        "<key>run2</key><dict><key>textureRect</key><string>{{0,0},{4,4}}</string>"
        "<key>aliases</key><array><string>alias</string><string>run1</string></array></dict>"
        "<key>run10</key><dict><key>textureRect</key><string>{{9,9},{4,4}}</string></dict>"
        "<key>run1</key><dict><key>textureRect</key><string>{{5,5},{4,4}}</string></dict>",
        "<key>textureFileName</key><string>run.png</string>")));
    ASSERT_TRUE(atlas.ok()) << atlas.error();
    std::vector<std::string> names;
    for (const auto& f : atlas.frames())
        names.push_back(f.name);
    // Three frames give four names: alias gets an entry of its own, while the claim on run1 adds
    // no second one. run10 comes before run2 because the character 1 sorts before 2.
    EXPECT_EQ(names, (std::vector<std::string>{"alias", "run1", "run10", "run2"}));   // byte order
    EXPECT_EQ(atlas.find("run1")->rect.origin, Vec2(5, 5));        // a real frame wins over an alias
    EXPECT_EQ(atlas.find("alias")->rect.origin, Vec2(0, 0));
    // An unknown name gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(atlas.find("absent"), nullptr);
    EXPECT_EQ(atlas.textureFileName(), "run.png");
    // Index 0 is alias after sorting, and it carries the 4 by 4 rectangle of run2.
    EXPECT_EQ(atlas.frames()[0].originalSize, Size(4, 4));           // untrimmed: the frame's own size
}

TEST(PlistSpriteFrameAtlas, BrokenDescriptionsGiveAnError)
{
    // In order: no frames, frames as an array, a format number outside 0 to 3, and text cut off in
    // the middle. In the last case the parser's error value goes straight into fromPlist, which
    // has to fail as well.
    const std::string cases[] = {
        "<plist><dict></dict></plist>",
        "<plist><dict><key>frames</key><array/></dict></plist>",
        atlasPlist(7, ""),
        "<plist><dict><key>frames</key>",
    };
    for (const auto& text : cases)
        EXPECT_FALSE(SpriteFrameAtlasData::fromPlist(PlistReader::parse(text)).ok()) << text;
}

TEST(PlistSpriteFrameAtlas, TextureLiesBesideThePlist)
{
    TempDir dir;
    engine::Files files;
    // The temporary directory is the search path, so the plist names passed in and the texture
    // names that come back are both relative to it.
    files.setSearchPaths({dir.path()});
    dir.write("animation/named.plist", atlasPlist(2, "", "<key>textureFileName</key><string>sheet.png</string>"));
    dir.write("animation/unnamed.plist", atlasPlist(2, ""));
    dir.write("animation/carried.plist", atlasPlist(2, "", "<key>textureFileName</key><string>animation/c.png</string>"));
    // The one texture that exists here. carried.plist already names it with its directory, and the
    // result must not become animation/animation/c.png.
    dir.write("animation/c.png");

    EXPECT_EQ(SpriteFrameAtlasData::fromFile(files, "animation/named.plist").textureFileName(), "animation/sheet.png");
    // Without a texture name in the metadata, the plist's own path is used with .png in place of
    // .plist. No such image was written, so the name does not depend on finding the file.
    EXPECT_EQ(SpriteFrameAtlasData::fromFile(files, "animation/unnamed.plist").textureFileName(),
              "animation/unnamed.png");
    EXPECT_EQ(SpriteFrameAtlasData::fromFile(files, "animation/carried.plist").textureFileName(), "animation/c.png");
    EXPECT_FALSE(SpriteFrameAtlasData::fromFile(files, "animation/missing.plist").ok());
}
