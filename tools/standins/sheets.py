"""Files made of several drawings: sprite-frame atlases (an XML plist of format 2
and its sheet), number-font sheets and particle definitions."""
import os
import plistlib

from PIL import Image

import draw

PADDING = 2


def pack(sizes, max_width=2048):
    """Shelf packing in the given order: the top-left corner of each rectangle, and the sheet size."""
    x = y = shelf = 0
    width = 0
    places = []
    for w, h in sizes:
        if x and x + w > max_width:
            x, y, shelf = 0, y + shelf + PADDING, 0
        places.append((x, y))
        x += w + PADDING
        shelf = max(shelf, h)
        width = max(width, x)
    return places, (max(1, width), max(1, y + shelf))


def expand_frames(frames):
    """A frame with "count" stands for numbered frames: "{i}" in its name runs from "start"."""
    for frame in frames:
        if "count" not in frame:
            yield frame
            continue
        for i in range(frame.get("start", 1), frame.get("start", 1) + frame["count"]):
            numbered = dict(frame, name=frame["name"].replace("{i}", str(i)))
            del numbered["count"]
            yield numbered


def write_atlas(out, atlas, palette):
    plist_path = atlas["plist"]
    sheet_path = atlas.get("sheet", plist_path[:-len(".plist")] + ".png")
    frames = list(expand_frames(atlas["frames"]))
    images = [draw.picture(dict(frame, path=plist_path + "#" + frame["name"]), palette) for frame in frames]
    places, size = pack([image.size for image in images])
    sheet = Image.new("RGBA", size, (0, 0, 0, 0))
    records = {}
    for frame, image, (x, y) in zip(frames, images, places):
        sheet.paste(image, (x, y))
        w, h = image.size
        records[frame["name"]] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
            "sourceSize": f"{{{w},{h}}}",
        }
    draw.save(sheet, os.path.join(out, sheet_path))
    document = {
        "frames": records,
        "metadata": {"format": 2, "size": f"{{{size[0]},{size[1]}}}", "textureFileName": os.path.basename(sheet_path)},
    }
    with open(os.path.join(out, plist_path), "wb") as f:
        plistlib.dump(document, f, fmt=plistlib.FMT_XML, sort_keys=True)


def write_font(out, font, palette):
    """Cells of the characters in map order, from the map's start character; `glyphs`, when
    given, is what each cell shows (a map may stand ':' for a plus sign)."""
    w, h = font["cell"]
    chars = font.get("chars", "0123456789")
    glyphs = font.get("glyphs", chars)
    sheet = Image.new("RGBA", (w * len(chars), h), (0, 0, 0, 0))
    color = palette.get(font.get("color"), "yellow")
    for i, ch in enumerate(chars):
        cell = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        draw.caption(cell, glyphs[i] if i < len(glyphs) else ch, color, size=h * 0.9)
        sheet.paste(cell, (i * w, 0))
    draw.save(sheet, os.path.join(out, font["path"]))


def write_particles(out, system, palette):
    """A particle definition with its texture beside it."""
    texture = system.get("texture", os.path.basename(system["plist"])[:-len(".plist")] + ".png")
    size = system.get("textureSize", [32, 32])
    folder = os.path.dirname(system["plist"])
    draw.save(draw.picture({"path": texture, "kind": "particle", "size": size, "color": system.get("color")}, palette),
              os.path.join(out, folder, texture))
    r, g, b, _ = palette.get(system.get("color"), "white")
    document = {
        "duration": -1.0, "maxParticles": system.get("maxParticles", 40), "emitterType": 0,
        "angle": 270.0, "angleVariance": 30.0, "speed": 60.0, "speedVariance": 20.0,
        "gravityx": 0.0, "gravityy": -10.0, "particleLifespan": 4.0, "particleLifespanVariance": 1.0,
        "sourcePositionVariancex": 375.0, "sourcePositionVariancey": 20.0,
        "startParticleSize": 18.0, "startParticleSizeVariance": 6.0, "finishParticleSize": 8.0,
        "finishParticleSizeVariance": 0.0, "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
        "rotationStart": 0.0, "rotationStartVariance": 90.0, "rotationEnd": 180.0, "rotationEndVariance": 90.0,
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0,
        "tangentialAccelVariance": 0.0, "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
        "minRadiusVariance": 0.0,
        "startColorRed": r / 255, "startColorGreen": g / 255, "startColorBlue": b / 255, "startColorAlpha": 0.9,
        "finishColorRed": r / 255, "finishColorGreen": g / 255, "finishColorBlue": b / 255, "finishColorAlpha": 0.0,
        "blendFuncSource": 770, "blendFuncDestination": 1, "textureFileName": texture,
    }
    os.makedirs(os.path.join(out, folder), exist_ok=True)
    with open(os.path.join(out, system["plist"]), "wb") as f:
        plistlib.dump(document, f, fmt=plistlib.FMT_XML, sort_keys=True)
