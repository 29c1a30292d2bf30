"""Pictures of the stand-in set, one drawing function per kind. Each takes the
manifest entry (its "size", optional "color" and "caption") and the palette, and
returns an RGBA image. Randomness is seeded from the entry's path only."""
import hashlib
import math
import os
import random

from PIL import Image, ImageDraw, ImageFont

FONT_FILES = [
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
]

DEFAULT_PALETTE = {
    "ground": [14, 26, 58], "groundLight": [34, 58, 112], "panel": [22, 38, 80], "gold": [214, 172, 84],
    "goldDark": [128, 92, 36], "text": [255, 255, 255], "yellow": [255, 222, 96], "red": [214, 48, 48],
    "green": [86, 196, 92], "blue": [70, 140, 230], "purple": [160, 90, 220], "orange": [236, 140, 40],
    "grey": [130, 136, 150], "white": [245, 245, 245],
}


class Palette:
    def __init__(self, overrides):
        self.colors = dict(DEFAULT_PALETTE)
        self.colors.update(overrides)

    def get(self, value, fallback):
        value = fallback if value is None else value
        if isinstance(value, str):
            value = self.colors[value]
        rgba = list(value) + [255] * (4 - len(value))
        return tuple(rgba[:4])


_fonts = {}


def font(size):
    size = max(8, int(size))
    if size not in _fonts:
        chosen = None
        for path in FONT_FILES:
            if os.path.exists(path):
                chosen = ImageFont.truetype(path, size)
                break
        _fonts[size] = chosen or ImageFont.load_default()
    return _fonts[size]


def seeded(path):
    return random.Random(int(hashlib.md5(path.encode("utf-8")).hexdigest()[:8], 16))


def shade(color, factor):
    r, g, b, a = color
    return (min(255, int(r * factor)), min(255, int(g * factor)), min(255, int(b * factor)), a)


def caption(image, text, color, box=None, size=None, outline=(0, 0, 0, 200)):
    """Draws `text` centred in `box` (the whole image by default), shrunk to fit."""
    if not text:
        return
    x0, y0, x1, y1 = box or (0, 0, image.width, image.height)
    width, height = x1 - x0, y1 - y0
    size = size or max(8, min(height * 0.6, width * 0.9 / max(1, len(text))))
    d = ImageDraw.Draw(image)
    while True:
        f = font(size)
        left, top, right, bottom = d.textbbox((0, 0), text, font=f, stroke_width=2)
        if (right - left <= width - 4 and bottom - top <= height) or size <= 8:
            break
        size -= 2
    x = x0 + (width - (right - left)) / 2 - left
    y = y0 + (height - (bottom - top)) / 2 - top
    d.text((x, y), text, font=f, fill=color, stroke_width=2, stroke_fill=outline)


def canvas(size):
    """A transparent picture and its drawing context."""
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def vertical_gradient(size, top, bottom):
    w, h = size
    image = Image.new("RGBA", size)
    d = ImageDraw.Draw(image)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (top[3],))
    return image


def rounded(d, size, radius, fill, outline=None, width=1, inset=0):
    w, h = size
    d.rounded_rectangle([inset, inset, w - 1 - inset, h - 1 - inset], radius=max(0, radius), fill=fill,
                        outline=outline, width=width)


def background(entry, palette, size):
    base = palette.get(entry.get("color"), "ground")
    w, h = size
    # A flat ground is one tone, without speckles: the texts of every screen drawn on it
    # read on all of it.
    flat = entry.get("flat", False)
    image = Image.new("RGBA", size, base) if flat else vertical_gradient(size, shade(base, 1.6), shade(base, 0.7))
    d = ImageDraw.Draw(image)
    rng = seeded(entry["path"])
    for _ in range(0 if flat else max(4, w * h // 9000)):
        x, y, r = rng.randrange(w), rng.randrange(h), rng.choice([1, 1, 2])
        d.ellipse([x - r, y - r, x + r, y + r], fill=shade(palette.get("gold", None), 0.9)[:3] + (120,))
    border = palette.get("gold", None)
    d.rectangle([0, 0, w - 1, h - 1], outline=border[:3] + (160,), width=max(2, min(w, h) // 120))
    caption(image, entry.get("caption"), palette.get("yellow", None), (0, h * 0.4, w, h * 0.6))
    return image


def panel(entry, palette, size):
    w, h = size
    image, d = canvas(size)
    fill = palette.get(entry.get("color"), "panel")
    edge = max(2, min(w, h) // 16)
    rounded(d, size, min(w, h) // 6, fill[:3] + (fill[3] if len(fill) > 3 else 235,), palette.get("gold", None),
            edge)
    if min(w, h) > 24:
        rounded(d, size, min(w, h) // 8, None, palette.get("goldDark", None), 1, inset=edge + 1)
    caption(image, entry.get("caption"), palette.get("text", None))
    return image


def button(entry, palette, size):
    w, h = size
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    color = palette.get(entry.get("color"), "gold")
    if entry.get("pressed"):
        color = shade(color, 0.75)
    top, bottom = shade(color, 1.2), shade(color, 0.8)
    body = vertical_gradient(size, top, bottom)
    mask = Image.new("L", size, 0)
    rounded(ImageDraw.Draw(mask), size, min(w, h) // 3, 255)
    image.paste(body, (0, 0), mask)
    d = ImageDraw.Draw(image)
    rounded(d, size, min(w, h) // 3, None, palette.get("goldDark", None), max(2, min(w, h) // 20))
    caption(image, entry.get("caption"), palette.get("text", None), (0, 0, w, h))
    return image


def tab(entry, palette, size):
    w, h = size
    selected = entry.get("selected", False)
    image, d = canvas(size)
    fill = palette.get("groundLight" if selected else "panel", None)
    rounded(d, size, min(w, h) // 6, fill, palette.get("gold" if selected else "goldDark", None), 3)
    r = min(w, h * 0.6) * 0.3
    cx, cy = w / 2, h * 0.38
    icon = palette.get(entry.get("color"), "gold")
    if not selected:
        icon = shade(icon, 0.7)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=icon, outline=palette.get("text", None), width=2)
    caption(image, entry.get("caption"), palette.get("yellow" if selected else "text", None), (0, h * 0.68, w, h * 0.96))
    return image


QUALITY = ["grey", "green", "blue", "purple", "orange", "red", "yellow"]


def card(entry, palette, size):
    """A card face (a figure on a tinted ground) or, with "frame": a quality frame."""
    w, h = size
    quality = palette.get(entry.get("color"), QUALITY[entry.get("quality", 0) % len(QUALITY)])
    image, d = canvas(size)
    if entry.get("frame"):
        edge = max(3, min(w, h) // 14)
        rounded(d, size, min(w, h) // 10, None, quality, edge)
        rounded(d, size, min(w, h) // 10, None, palette.get("gold", None), 1, inset=edge)
        return image
    rounded(d, size, min(w, h) // 10, shade(quality, 0.55))
    d.ellipse([w * 0.34, h * 0.14, w * 0.66, h * 0.46], fill=shade(quality, 1.3))
    d.pieslice([w * 0.18, h * 0.5, w * 0.82, h * 1.2], 180, 360, fill=shade(quality, 1.1))
    caption(image, entry.get("caption"), palette.get("text", None), (0, h * 0.72, w, h * 0.98))
    return image


def icon(entry, palette, size):
    w, h = size
    image, d = canvas(size)
    color = palette.get(entry.get("color"), "gold")
    if entry.get("square"):
        rounded(d, size, min(w, h) // 5, color, palette.get("goldDark", None), max(1, min(w, h) // 14))
    else:
        d.ellipse([1, 1, w - 2, h - 2], fill=color, outline=shade(color, 0.6), width=max(1, min(w, h) // 12))
    caption(image, entry.get("caption"), palette.get("text", None), (w * 0.1, h * 0.1, w * 0.9, h * 0.9))
    return image


def bar(entry, palette, size):
    w, h = size
    image, d = canvas(size)
    rounded(d, size, h // 2, shade(palette.get("ground", None), 0.8), palette.get(entry.get("color"), "gold"),
            max(2, h // 8))
    return image


def fill(entry, palette, size):
    w, h = size
    color = palette.get(entry.get("color"), "green")
    body = vertical_gradient(size, shade(color, 1.25), shade(color, 0.8))
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    mask = Image.new("L", size, 0)
    rounded(ImageDraw.Draw(mask), size, h // 2, 255)
    image.paste(body, (0, 0), mask)
    return image


def glow(entry, palette, size):
    w, h = size
    color = palette.get(entry.get("color"), "yellow")
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    px = image.load()
    cx, cy = (w - 1) / 2, (h - 1) / 2
    for y in range(h):
        for x in range(w):
            dist = math.hypot((x - cx) / max(cx, 1), (y - cy) / max(cy, 1))
            alpha = max(0.0, 1 - dist) ** 1.5
            px[x, y] = color[:3] + (int(200 * alpha),)
    return image


def star(entry, palette, size):
    w, h = size
    image, d = canvas(size)
    cx, cy, outer = w / 2, h / 2, min(w, h) / 2 - 1
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else outer * 0.45
        a = math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    color = palette.get(entry.get("color"), "yellow")
    d.polygon(points, fill=color, outline=palette.get("goldDark", None))
    return image


def lock(entry, palette, size):
    w, h = size
    image, d = canvas(size)
    color = palette.get(entry.get("color"), "gold")
    d.arc([w * 0.28, h * 0.08, w * 0.72, h * 0.6], 180, 360, fill=color, width=max(2, w // 10))
    d.line([(w * 0.28 + 1, h * 0.34), (w * 0.28 + 1, h * 0.45)], fill=color, width=max(2, w // 10))
    d.line([(w * 0.72 - 1, h * 0.34), (w * 0.72 - 1, h * 0.45)], fill=color, width=max(2, w // 10))
    d.rounded_rectangle([w * 0.18, h * 0.42, w * 0.82, h * 0.94], radius=max(1, w // 10), fill=color,
                        outline=palette.get("goldDark", None))
    return image


def dot(entry, palette, size):
    w, h = size
    image, d = canvas(size)
    d.ellipse([0, 0, w - 1, h - 1], fill=palette.get(entry.get("color"), "red"), outline=palette.get("white", None))
    return image


def particle(entry, palette, size):
    entry = dict(entry, color=entry.get("color", "white"))
    return glow(entry, palette, size)


def line(entry, palette, size):
    w, h = size
    color = palette.get(entry.get("color"), "gold")
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    px = image.load()
    for x in range(w):
        fade = 1 - abs(x - (w - 1) / 2) / max(1, w / 2)
        for y in range(h):
            px[x, y] = color[:3] + (int(255 * max(0.0, fade) ** 0.5),)
    return image


def rays(entry, palette, size):
    """Light rays: translucent wedges from the centre, fading outwards."""
    w, h = size
    color = palette.get(entry.get("color"), "yellow")
    wedges = Image.new("L", size, 0)
    d = ImageDraw.Draw(wedges)
    count = entry.get("count", 12)
    for i in range(count):
        start = i * 360 / count
        d.pieslice([0, 0, w - 1, h - 1], start, start + 360 / count / 2, fill=255)
    fade = glow({"color": "white"}, palette, size).getchannel("A")
    alpha = Image.composite(fade, Image.new("L", size, 0), wedges)
    image = Image.new("RGBA", size, color[:3] + (0,))
    image.putalpha(alpha)
    return image


def arrow(entry, palette, size):
    """An arrow pointing down, as the guide's finger does before it turns; `up` turns it over."""
    w, h = size
    image, d = canvas(size)
    points = [(w * 0.3, 0), (w * 0.7, 0), (w * 0.7, h * 0.5), (w - 1, h * 0.5), (w / 2, h - 1), (0, h * 0.5),
              (w * 0.3, h * 0.5)]
    d.polygon(points, fill=palette.get(entry.get("color"), "yellow"), outline=palette.get("goldDark", None))
    return image.transpose(Image.Transpose.FLIP_TOP_BOTTOM) if entry.get("up") else image


def text(entry, palette, size):
    """A word picture: the caption alone on transparency."""
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    caption(image, entry.get("caption"), palette.get(entry.get("color"), "yellow"))
    return image


KINDS = {
    "background": background, "panel": panel, "button": button, "tab": tab, "card": card, "icon": icon,
    "bar": bar, "fill": fill, "glow": glow, "star": star, "lock": lock, "dot": dot, "particle": particle,
    "line": line, "rays": rays, "arrow": arrow, "text": text,
}


def picture(entry, palette):
    kind = entry.get("kind", "panel")
    if kind not in KINDS:
        raise SystemExit(f"{entry.get('path', entry.get('name'))}: unknown kind {kind!r}")
    size = tuple(int(v) for v in entry["size"])
    return KINDS[kind](entry, palette, size)


def save(image, path):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    image.save(path, "PNG", optimize=False, compress_level=6)
