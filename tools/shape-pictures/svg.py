"""Small SVG-writing helpers for the 136 x 136 figure pictures."""
import math

RED, GREEN, ORANGE = "#e00000", "#008000", "#ff8c00"
INK = "#1e1e1e"
FILL = "#dce8f6"
HIDDEN = "#6a6a6a"

def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s

def pts(points):
    return " ".join(f(x) + "," + f(y) for x, y in points)

class Pic:
    def __init__(self, title):
        self.items = []
        self.title = title

    def add(self, s):
        self.items.append(s)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="136" height="136" viewBox="0 0 136 136">\n'
                '  <title>%s</title>\n'
                '  <rect x="0" y="0" width="136" height="136" fill="#ffffff"/>\n' % self.title)
        return head + "".join("  " + i + "\n" for i in self.items) + "</svg>\n"

    # --- primitives -------------------------------------------------------
    def polygon(self, p, fill=FILL, stroke=INK, width=1.5, extra=""):
        self.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                 % (pts(p), fill, stroke, f(width), extra))

    def polyline(self, p, stroke=INK, width=1.5, dash=None, extra=""):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s%s/>'
                 % (pts(p), stroke, f(width), d, extra))

    def line(self, a, b, stroke=INK, width=1.5, dash=None, cap="round"):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s"%s/>'
                 % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), stroke, f(width), cap, d))

    def circle(self, c, r, fill=FILL, stroke=INK, width=1.5, dash=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(c[0]), f(c[1]), f(r), fill, stroke, f(width), d))

    def ellipse(self, c, rx, ry, fill=FILL, stroke=INK, width=1.5, dash=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(c[0]), f(c[1]), f(rx), f(ry), fill, stroke, f(width), d))

    def path(self, d, fill="none", stroke=INK, width=1.5, dash=None, extra=""):
        dd = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s%s/>'
                 % (d, fill, stroke, f(width), dd, extra))

    def dot(self, c, r=2.0, colour=INK):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="none"/>' % (f(c[0]), f(c[1]), f(r), colour))

    def text(self, c, s, colour, size=14, anchor="middle", italic=True):
        it = ' font-style="italic"' if italic else ""
        # c is the visual centre of a lower-case letter
        self.add('<text x="%s" y="%s" text-anchor="%s" font-family="DejaVu Sans" font-size="%s" font-weight="bold"%s fill="%s">%s</text>'
                 % (f(c[0]), f(c[1] + size * 0.36), anchor, f(size), it, colour, s))

    # --- marks ------------------------------------------------------------
    def mark(self, a, b, colour, letter, side=1, dist=9, width=2.6, dash=None, at=0.5, ticks=False):
        """A coloured segment from a to b with its letter beside it (side: +1 left of a->b on screen)."""
        self.line(a, b, colour, width, dash)
        if ticks:
            self.ticks(a, b, colour)
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        nx, ny = dy / n * side, -dx / n * side
        m = (a[0] + dx * at, a[1] + dy * at)
        self.text((m[0] + nx * dist, m[1] + ny * dist), letter, colour)

    def ticks(self, a, b, colour, size=3.5):
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n * size, dx / n * size
        for p in (a, b):
            self.line((p[0] - nx, p[1] - ny), (p[0] + nx, p[1] + ny), colour, 1.6)

    def letter_at(self, c, letter, colour):
        self.text(c, letter, colour)

    def right_angle(self, corner, u, v, size=6, stroke=INK):
        """Small square at corner along unit screen directions u and v."""
        p1 = (corner[0] + u[0] * size, corner[1] + u[1] * size)
        p2 = (p1[0] + v[0] * size, p1[1] + v[1] * size)
        p3 = (corner[0] + v[0] * size, corner[1] + v[1] * size)
        self.polyline([p1, p2, p3], stroke, 1.0)

    def arc(self, c, r, t1, t2, colour, width=2.4, fill="none"):
        """Arc of centre c from math angle t1 to t2 (degrees, counter-clockwise on screen)."""
        a1, a2 = math.radians(t1), math.radians(t2)
        p1 = (c[0] + r * math.cos(a1), c[1] - r * math.sin(a1))
        p2 = (c[0] + r * math.cos(a2), c[1] - r * math.sin(a2))
        large = 1 if (t2 - t1) % 360 > 180 else 0
        d = "M %s %s A %s %s 0 %d 0 %s %s" % (f(p1[0]), f(p1[1]), f(r), f(r), large, f(p2[0]), f(p2[1]))
        if fill != "none":
            d = "M %s %s L " % (f(c[0]), f(c[1])) + d[2:] + " Z"
        self.path(d, fill, colour, width)

def polar(c, r, deg):
    a = math.radians(deg)
    return (c[0] + r * math.cos(a), c[1] - r * math.sin(a))

def hatch(poly, spacing=5.0, angle=45.0):
    """Segments of parallel lines clipped to a convex polygon."""
    a = math.radians(angle)
    d = (math.cos(a), -math.sin(a))
    n = (-d[1], d[0])
    offs = [p[0] * n[0] + p[1] * n[1] for p in poly]
    lo, hi = min(offs), max(offs)
    segs = []
    k = lo + spacing / 2
    while k < hi:
        ts = []
        for i in range(len(poly)):
            p, q = poly[i], poly[(i + 1) % len(poly)]
            op = p[0] * n[0] + p[1] * n[1] - k
            oq = q[0] * n[0] + q[1] * n[1] - k
            if (op < 0) != (oq < 0):
                t = op / (op - oq)
                x = (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
                ts.append(x)
        if len(ts) >= 2:
            ts.sort(key=lambda x: x[0] * d[0] + x[1] * d[1])
            segs.append((ts[0], ts[-1]))
        k += spacing
    return segs

def hatch_path(poly, spacing=5.0, angle=45.0):
    return " ".join("M %s %s L %s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])) for a, b in hatch(poly, spacing, angle))
