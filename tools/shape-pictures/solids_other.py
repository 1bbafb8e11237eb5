import math
from svg import *
from poly import sub, add, mul, dot, cross, norm, unit
from draw3d import *

GRAD = ('<defs><linearGradient id="body" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#b4c9e5"/><stop offset="0.38" stop-color="#f3f7fc"/>'
        '<stop offset="1" stop-color="#9fb9dc"/></linearGradient>'
        '<radialGradient id="ball" cx="0.36" cy="0.32" r="0.75">'
        '<stop offset="0" stop-color="#f7faff"/><stop offset="1" stop-color="#a9c1e0"/></radialGradient></defs>')
TOP = "#e9f0f9"
HOLE = "#9db3d2"
LIQUID = "#8cc4ee"
BOX = (14, 10, 122, 122)

def letter_box(pic, c, colour, letter):
    pic.add('<rect x="%s" y="%s" width="13" height="15" rx="3" fill="#ffffff" fill-opacity="0.85" stroke="none"/>' % (f(c[0] - 6.5), f(c[1] - 7.5)))
    pic.text(c, letter, colour)

def mid(a, b, t=0.5):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

def off(p, dx, dy):
    return (p[0] + dx, p[1] + dy)

def right_angle3(pic, view, corner, d1, d2, size):
    p1 = add(corner, mul(unit(d1), size))
    p3 = add(corner, mul(unit(d2), size))
    p2 = add(p1, mul(unit(d2), size))
    pic.polyline([view(p1), view(p2), view(p3)], INK, 0.9)

def hull_outline(pic, view, samples, fill="url(#body)"):
    h = hull2d([view(p) for p in samples])
    pic.path(polyd(h, True), fill, "none", 0)
    return h

def outline(pic, h):
    pic.path(polyd(h, True), "none", INK, 1.5)

def circle_samples(c, r, axis="z", n=96):
    fn = circle3(c, r, axis)
    return [fn(2 * math.pi * k / n) for k in range(n)]

def closed(view, pts3):
    return polyd([view(p) for p in pts3], True)

# --- pyramids and prisms ----------------------------------------------------
def regular_base(n, R, z, turn=0.0):
    return [(R * math.cos(math.radians(-90 - 180 / n + 360 * k / n + turn)),
             R * math.sin(math.radians(-90 - 180 / n + 360 * k / n + turn)), z) for k in range(n)]

def base_edge_front(view, V, idx):
    """The base edge nearest the viewer, lowest on the picture."""
    best = None
    for i in range(len(idx)):
        a, b = idx[i], idx[(i + 1) % len(idx)]
        d = view.depth(V[a]) + view.depth(V[b])
        if best is None or d > best[0]:
            best = (d, (a, b))
    return best[1]

def pyramid_any():
    pic = Pic("Pyramide quelconque")
    base = [(-1.2, -0.5, 0), (0.7, -0.9, 0), (1.3, 0.3, 0), (0.3, 1.0, 0), (-0.9, 0.7, 0)]
    apex = (0.45, 0.05, 1.7)
    V = base + [apex]
    view = View(12, 26).fit(V, (14, 8, 122, 116))
    pb = [view(p) for p in base]
    pic.path(hatch_path(pb, 5), "none", RED, 1.0)
    d = polyhedron(pic, V, faces_general(V), view, face_opacity="0.6")
    foot = (apex[0], apex[1], 0)
    pic.line(view(apex), view(foot), GREEN, 2.4)
    right_angle3(pic, view, foot, (1, 0, 0), (0, 0, 1), 0.17)
    pic.text(off(mid(view(apex), view(foot), 0.45), 8, 0), "b", GREEN)
    letter_box(pic, view((-0.35, -0.35, 0)), RED, "a")
    return pic

def pyramid(n, title):
    def make():
        pic = Pic(title)
        base = regular_base(n, 1.0, 0)
        apex = (0, 0, 1.55)
        V = base + [apex]
        view = View(14, 22).fit(V, (14, 8, 122, 114))
        d = polyhedron(pic, V, faces_general(V), view)
        a, b = base_edge_front(view, V, list(range(n)))
        pic.line(d.P[a], d.P[b], RED, 2.6)
        m = mid(d.P[a], d.P[b])
        pic.text(off(m, 0, 11), "a", RED)
        o = (0, 0, 0)
        pic.line(view(apex), view(o), GREEN, 2.4)
        right_angle3(pic, view, o, (1, 0, 0), (0, 0, 1), 0.14)
        pic.text(off(mid(view(apex), view(o), 0.5), -8, 0), "b", GREEN)
        return pic
    return make

def frustum_pyramid():
    pic = Pic("Tronc de pyramide")
    lo = [(x, y, 0) for x, y in ((-1.1, -1.1), (1.1, -1.1), (1.1, 1.1), (-1.1, 1.1))]
    hi = [(x, y, 1.25) for x, y in ((-0.6, -0.6), (0.6, -0.6), (0.6, 0.6), (-0.6, 0.6))]
    V = lo + hi
    view = View(20, 30).fit(V, (14, 8, 122, 120))
    pic.path(hatch_path([view(p) for p in lo], 5), "none", RED, 1.0)
    polyhedron(pic, V, faces_general(V), view, face_opacity="0.6")
    pic.path(hatch_path([view(p) for p in hi], 4.5, -45), "none", ORANGE, 0.9)
    top, bot = (0, 0, 1.25), (0, 0, 0)
    pic.line(view(top), view(bot), GREEN, 2.4)
    right_angle3(pic, view, bot, (1, 0, 0), (0, 0, 1), 0.14)
    letter_box(pic, off(mid(view(top), view(bot)), -8, 2), GREEN, "b")
    letter_box(pic, view((0.55, -0.8, 0)), RED, "a")
    letter_box(pic, view((0.25, -0.2, 1.25)), ORANGE, "c")
    return pic

def prism_any():
    pic = Pic("Prisme quelconque")
    base = [(-1.2, -0.5), (0.6, -0.9), (1.3, 0.2), (0.4, 0.95), (-0.9, 0.75)]
    h = 1.5
    lo = [(x, y, 0) for x, y in base]
    hi = [(x, y, h) for x, y in base]
    V = lo + hi
    view = View(12, 24).fit(V, (14, 10, 122, 122))
    d = polyhedron(pic, V, faces_general(V), view)
    pic.path(hatch_path([view(p) for p in hi], 5), "none", RED, 0.9)
    letter_box(pic, view((0.1, 0.05, h)), RED, "a")
    # a lateral edge at the front right gives the height
    e = max(range(5), key=lambda i: view.depth(lo[i]) + 0.3 * lo[i][0])
    pic.line(view(lo[e]), view(hi[e]), GREEN, 2.6)
    pic.text(off(mid(view(lo[e]), view(hi[e])), 9, 0), "b", GREEN)
    return pic

def prism(n, title):
    def make():
        pic = Pic(title)
        h = 1.6
        lo = regular_base(n, 1.0, 0)
        hi = regular_base(n, 1.0, h)
        V = lo + hi
        view = View(16, 24).fit(V, (14, 10, 122, 120))
        d = polyhedron(pic, V, faces_general(V), view)
        a, b = base_edge_front(view, V, list(range(n)))
        pic.line(d.P[a], d.P[b], GREEN, 2.6)
        pic.text(off(mid(d.P[a], d.P[b]), 0, 11), "b", GREEN)
        # the lateral edge at the right end of that base edge
        r = max((a, b), key=lambda i: d.P[i][0])
        top = view(hi[r])
        pic.line(d.P[r], top, RED, 2.6)
        pic.text(off(mid(d.P[r], top), 9 if d.P[r][0] < 112 else -9, 0), "a", RED)
        return pic
    return make

def box():
    pic = Pic("Parallélépipède rectangle")
    A, B, C = 2.1, 1.2, 1.25
    V = [(x, y, z) for x in (0, A) for y in (0, B) for z in (0, C)]
    view = View(-28, 22).fit(V, (16, 12, 120, 118))
    d = polyhedron(pic, V, faces_general(V), view)
    o = (A, 0, 0)   # the front bottom corner
    pic.line(view((0, 0, 0)), view(o), RED, 2.6)
    pic.text(off(mid(view((0, 0, 0)), view(o)), -4, 11), "a", RED)
    pic.line(view(o), view((A, B, 0)), GREEN, 2.6)
    pic.text(off(mid(view(o), view((A, B, 0))), 8, 8), "b", GREEN)
    pic.line(view(o), view((A, 0, C)), ORANGE, 2.6)
    pic.text(off(mid(view(o), view((A, 0, C))), -9, 0), "c", ORANGE)
    return pic

# --- round solids ----------------------------------------------------------
def cylinder():
    pic = Pic("Cylindre"); pic.add(GRAD)
    r, h = 1.0, 1.7
    lo, hi = circle_samples((0, 0, 0), r), circle_samples((0, 0, h), r)
    view = View(0, 28).fit(lo + hi, (22, 10, 114, 122))
    hl = hull_outline(pic, view, lo + hi)
    pic.path(closed(view, lo), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    pic.path(closed(view, hi), TOP, INK, 1.5)
    c = view((0, 0, h)); e = view((r, 0, h))
    pic.line(c, e, RED, 2.6); pic.dot(c)
    pic.text(off(mid(c, e), 0, -8), "a", RED)
    p0, p1 = view((r, 0, 0)), view((r, 0, h))
    pic.line(p0, p1, GREEN, 2.6)
    pic.text(off(mid(p0, p1), 9, 0), "b", GREEN)
    return pic

def cylinder_cut():
    pic = Pic("Tronc de cylindre"); pic.add(GRAD)
    r = 1.0
    top = lambda x: 1.45 - 0.5 * x
    lo = circle_samples((0, 0, 0), r)
    hi = [(x, y, top(x)) for x, y, _ in lo]
    view = View(0, 30).fit(lo + hi, (22, 10, 114, 122))
    hl = hull_outline(pic, view, lo + hi)
    pic.path(closed(view, lo), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    pic.path(closed(view, hi), TOP, INK, 1.5)
    b0, b1 = view((-r, 0, 0)), view((-r, 0, top(-r)))
    pic.line(b0, b1, GREEN, 2.6); pic.text(off(mid(b0, b1), -9, 0), "b", GREEN)
    c0, c1 = view((r, 0, 0)), view((r, 0, top(r)))
    pic.line(c0, c1, ORANGE, 2.6); pic.text(off(mid(c0, c1), 9, 0), "c", ORANGE)
    o, e = view((0, 0, 0)), view((r, 0, 0))
    pic.line(o, e, RED, 2.6); pic.dot(o)
    pic.text(off(mid(o, e), 0, 9), "a", RED)
    return pic

def cylinder_lying():
    pic = Pic("Cylindre couché"); pic.add(GRAD)
    r, L = 1.0, 2.3
    c_depth = 0.7
    front, back = circle_samples((0, 0, 0), r, "x"), circle_samples((L, 0, 0), r, "x")
    view = View(34, 16).fit(front + back, (12, 12, 124, 116))
    hl = hull_outline(pic, view, front + back)
    level = -r + c_depth
    def seg(x):
        pts3 = [p for p in circle_samples((x, 0, 0), r, "x", 240) if p[2] <= level]
        return pts3
    liquid = hull2d([view(p) for p in seg(0) + seg(L)])
    pic.path(polyd(liquid, True), LIQUID, "none", 0, extra=' fill-opacity="0.75"')
    pic.path(closed(view, back), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    pic.path(closed(view, front), TOP, INK, 1.5)
    # the liquid seen on the end face
    fs = seg(0)
    fs.sort(key=lambda p: math.atan2(p[2], p[1]))
    pic.path(polyd([view(p) for p in fs], True), LIQUID, "#2b6ea8", 1.0)
    # length along the lowest line of the picture
    t = max(range(240), key=lambda k: view(circle3((0, 0, 0), r, "x")(2 * math.pi * k / 240))[1])
    t = 2 * math.pi * t / 240
    p0 = view(circle3((0, 0, 0), r, "x")(t)); p1 = view(circle3((L, 0, 0), r, "x")(t))
    pic.line(p0, p1, RED, 2.6); pic.text(off(mid(p0, p1), 3, 11), "a", RED)
    o, top = view((0, 0, 0)), view((0, 0, r))
    pic.line(o, top, GREEN, 2.6); pic.dot(o)
    pic.text(off(mid(o, top), -8, 0), "b", GREEN)
    bot, lev = view((0, 0, -r)), view((0, 0, level))
    pic.line(bot, lev, ORANGE, 2.6)
    pic.text(off(mid(bot, lev), -11, 1), "c", ORANGE)
    return pic

def cylinder_hollow():
    pic = Pic("Cylindre creux"); pic.add(GRAD)
    R, r, h = 1.0, 0.55, 1.6
    lo, hi = circle_samples((0, 0, 0), R), circle_samples((0, 0, h), R)
    view = View(0, 30).fit(lo + hi, (22, 10, 114, 122))
    hl = hull_outline(pic, view, lo + hi)
    pic.path(closed(view, lo), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    pic.path(closed(view, hi), TOP, INK, 1.5)
    pic.path(closed(view, circle_samples((0, 0, h), r)), HOLE, INK, 1.3)
    p0, p1 = view((R, 0, 0)), view((R, 0, h))
    pic.line(p0, p1, RED, 2.6); pic.text(off(mid(p0, p1), 9, 0), "a", RED)
    c = (0, 0, h)
    tb, tc = math.radians(-35), math.radians(150)
    eb = view((R * math.cos(tb), R * math.sin(tb), h))
    ec = view((r * math.cos(tc), r * math.sin(tc), h))
    pic.line(view(c), eb, GREEN, 2.4); pic.line(view(c), ec, ORANGE, 2.4); pic.dot(view(c))
    pic.text(off(mid(view(c), eb, 0.62), 0, 9), "b", GREEN)
    pic.text(off(mid(view(c), ec, 0.5), 0, -8), "c", ORANGE)
    return pic

def cone():
    pic = Pic("Cône"); pic.add(GRAD)
    r, h = 1.0, 1.8
    lo = circle_samples((0, 0, 0), r)
    apex = (0, 0, h)
    view = View(0, 24).fit(lo + [apex], (20, 10, 116, 120))
    hl = hull_outline(pic, view, lo + [apex])
    pic.path(closed(view, lo), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    o, e = view((0, 0, 0)), view((r, 0, 0))
    pic.line(o, e, RED, 2.6); pic.text(off(mid(o, e), 0, 9), "a", RED)
    pic.line(view(apex), o, GREEN, 2.4); pic.dot(o)
    right_angle3(pic, view, (0, 0, 0), (1, 0, 0), (0, 0, 1), 0.12)
    pic.text(off(mid(view(apex), o, 0.55), -8, 0), "b", GREEN)
    return pic

def cone_frustum():
    pic = Pic("Tronc de cône"); pic.add(GRAD)
    R, r, h = 1.0, 0.55, 1.3
    lo, hi = circle_samples((0, 0, 0), R), circle_samples((0, 0, h), r)
    view = View(0, 28).fit(lo + hi, (18, 10, 118, 122))
    hl = hull_outline(pic, view, lo + hi)
    pic.path(closed(view, lo), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    pic.path(closed(view, hi), TOP, INK, 1.5)
    o, e = view((0, 0, 0)), view((R, 0, 0))
    pic.line(o, e, RED, 2.6); pic.text(off(mid(o, e), 2, 9), "a", RED)
    t, et = view((0, 0, h)), view((r, 0, h))
    pic.line(t, et, ORANGE, 2.6); pic.text(off(mid(t, et), 0, -8), "c", ORANGE)
    pic.line(t, o, GREEN, 2.4); pic.dot(o); pic.dot(t)
    pic.text(off(mid(t, o), -8, 0), "b", GREEN)
    return pic

def sphere_points(z0=-1.0, z1=1.0, n=48, m=24):
    out = []
    for i in range(m + 1):
        z = z0 + (z1 - z0) * i / m
        rr = math.sqrt(max(0.0, 1 - z * z))
        for k in range(n):
            t = 2 * math.pi * k / n
            out.append((rr * math.cos(t), rr * math.sin(t), z))
    # the limb: points whose normal is square to the view are needed for a true outline
    return out

def sphere():
    pic = Pic("Sphère"); pic.add(GRAD)
    c, R = (68, 68), 54
    pic.circle(c, R, "url(#ball)", INK, 1.5)
    ry = R * math.sin(math.radians(20))
    pic.path("M %s %s A %s %s 0 0 1 %s %s" % (f(c[0] - R), f(c[1]), f(R), f(ry), f(c[0] + R), f(c[1])), "none", HIDDEN, 0.9, "3,2")
    pic.path("M %s %s A %s %s 0 0 0 %s %s" % (f(c[0] - R), f(c[1]), f(R), f(ry), f(c[0] + R), f(c[1])), "none", INK, 1.1)
    pic.line(c, (c[0] + R, c[1]), RED, 2.6); pic.dot(c)
    pic.text((c[0] + R / 2, c[1] - 9), "a", RED)
    return pic

def wedge():
    pic = Pic("Coin sphérique"); pic.add(GRAD)
    view = View(0, 32)
    view.fit(sphere_points(), (12, 12, 124, 124))
    c = view((0, 0, 0))
    R = view.s
    pic.circle(c, R, "url(#ball)", INK, 1.5)
    p1, p2 = math.radians(-150), math.radians(-75)
    def meridian(ph, n=60):
        return [(math.cos(th) * math.cos(ph), math.cos(th) * math.sin(ph), math.sin(th))
                for th in [-math.pi / 2 + math.pi * i / n for i in range(n + 1)]]
    # the slice: the lune between the two half meridians on the front of the ball
    lune = [view(p) for p in meridian(p1)] + [view(p) for p in reversed(meridian(p2))]
    pic.path(polyd(lune, True), "#b7cbe6", INK, 1.4)
    eq = [(math.cos(t), math.sin(t), 0) for t in [2 * math.pi * k / 120 for k in range(121)]]
    seg, segs = [], []
    for p in eq:
        if view.depth(p) < 0:
            seg.append(view(p))
        elif seg:
            segs.append(seg); seg = []
    if seg: segs.append(seg)
    for s_ in segs:
        if len(s_) > 1: pic.polyline(s_, HIDDEN, 0.9, "3,2")
    front_eq = [view(p) for p in eq if view.depth(p) >= 0]
    front_eq.sort()
    pic.polyline(front_eq, INK, 1.0)
    np_, sp = view((0, 0, 1)), view((0, 0, -1))
    pic.line(np_, sp, HIDDEN, 0.9, "3,2")
    e1 = (math.cos(p1), math.sin(p1), 0)
    e2 = (math.cos(p2), math.sin(p2), 0)
    pic.line(c, view(e2), INK, 1.0)
    pic.line(c, view(e1), RED, 2.6)
    pic.text(off(mid(c, view(e1), 0.55), 2, -9), "a", RED)
    arc = [view((0.34 * math.cos(p1 + (p2 - p1) * k / 24), 0.34 * math.sin(p1 + (p2 - p1) * k / 24), 0)) for k in range(25)]
    pic.polyline(arc, GREEN, 2.4)
    pic.text(off(view((0.5 * math.cos((p1 + p2) / 2), 0.5 * math.sin((p1 + p2) / 2), 0)), 0, 3), "b", GREEN)
    pic.dot(c)
    return pic

def cap():
    pic = Pic("Calotte sphérique"); pic.add(GRAD)
    z0 = 0.3
    a = math.sqrt(1 - z0 * z0)
    S = sphere_points(z0, 1.0)
    view = View(0, 24).fit(S, (12, 18, 124, 116))
    hl = hull_outline(pic, view, S, "url(#ball)")
    base = circle_samples((0, 0, z0), a)
    pic.path(closed(view, base), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    o, e = view((0, 0, z0)), view((a, 0, z0))
    pic.line(o, e, RED, 2.6); pic.text(off(mid(o, e), 0, 9), "a", RED)
    t = view((0, 0, 1))
    pic.line(o, t, GREEN, 2.4); pic.dot(o)
    pic.text(off(mid(o, t), -8, 0), "b", GREEN)
    return pic

def zone():
    pic = Pic("Segment sphérique"); pic.add(GRAD)
    z1, z2 = -0.3, 0.62
    a, b = math.sqrt(1 - z1 * z1), math.sqrt(1 - z2 * z2)
    S = sphere_points(z1, z2)
    # the widest circle lies between the two planes
    view = View(0, 24).fit(S, (14, 10, 122, 124))
    hl = hull_outline(pic, view, S, "url(#ball)")
    lo = circle_samples((0, 0, z1), a)
    pic.path(closed(view, lo), "none", HIDDEN, 0.9, "3,2")
    outline(pic, hl)
    pic.path(closed(view, circle_samples((0, 0, z2), b)), TOP, INK, 1.4)
    o1, e1 = view((0, 0, z1)), view((a, 0, z1))
    o2, e2 = view((0, 0, z2)), view((b, 0, z2))
    pic.line(o1, e1, RED, 2.6); pic.text(off(mid(o1, e1), 2, 9), "a", RED)
    pic.line(o2, e2, GREEN, 2.6); pic.text(off(mid(o2, e2), 0, -8), "b", GREEN)
    pic.line(o1, o2, ORANGE, 2.6); pic.dot(o1); pic.dot(o2)
    pic.text(off(mid(o1, o2), -9, 0), "c", ORANGE)
    return pic

def ellipsoid():
    pic = Pic("Ellipsoïde"); pic.add(GRAD)
    A, B, C = 1.3, 0.8, 0.62
    S = [(A * x, B * y, C * z) for x, y, z in sphere_points(n=72, m=36)]
    view = View(28, 22).fit(S, (8, 16, 128, 120))
    hl = hull_outline(pic, view, S, "url(#ball)")
    eq = [(A * math.cos(2 * math.pi * k / 96), B * math.sin(2 * math.pi * k / 96), 0) for k in range(97)]
    back = [p for p in eq if view.depth(p) < 0]
    pic.path(closed(view, eq), "none", HIDDEN, 0.9, "3,2")
    frontpts = [view(p) for p in sorted([p for p in eq if view.depth(p) >= 0], key=lambda p: math.atan2(p[1] / B, p[0] / A) % (2 * math.pi))]
    outline(pic, hl)
    # the front half of the equator
    arc = [view((A * math.cos(t), B * math.sin(t), 0)) for t in [math.pi + math.pi * k / 60 for k in range(61)]]
    vis = [(A * math.cos(t), B * math.sin(t), 0) for t in [2 * math.pi * k / 240 for k in range(241)]]
    seg = []
    for p in vis:
        if view.depth(p) >= 0:
            seg.append(view(p))
        elif seg:
            pic.polyline(seg, INK, 1.1); seg = []
    if seg:
        pic.polyline(seg, INK, 1.1)
    o = (0, 0, 0)
    for end, colour, letter, dx, dy in (((A, 0, 0), RED, "a", 0, 9), ((0, B, 0), GREEN, "b", -10, -3), ((0, 0, C), ORANGE, "c", 8, -2)):
        pic.line(view(o), view(end), colour, 2.6)
        pic.text(off(mid(view(o), view(end), 0.6), dx, dy), letter, colour)
    pic.dot(view(o))
    return pic

def paraboloid():
    pic = Pic("Paraboloïde"); pic.add(GRAD)
    a, h = 1.0, 1.6
    S = []
    for i in range(25):
        rho = a * i / 24
        for k in range(48):
            t = 2 * math.pi * k / 48
            S.append((rho * math.cos(t), rho * math.sin(t), h * (rho / a) ** 2))
    view = View(0, 24).fit(S, (22, 10, 114, 122))
    hl = hull_outline(pic, view, S)
    outline(pic, hl)
    rim = circle_samples((0, 0, h), a)
    pic.path(closed(view, rim), HOLE, INK, 1.5)
    o, e = view((0, 0, h)), view((a, 0, h))
    pic.line(o, e, RED, 2.6); pic.text(off(mid(o, e), 0, -8), "a", RED)
    v = view((0, 0, 0))
    pic.line(v, o, GREEN, 2.4); pic.dot(o); pic.dot(v)
    pic.text(off(mid(v, o), -8, 0), "b", GREEN)
    return pic

def torus_shade(nv):
    k = max(0.0, dot(nv, unit((-0.5, 0.75, 0.45))))
    dark, bright = (118, 152, 200), (246, 249, 254)
    c = tuple(int(round(d + (b - d) * k)) for d, b in zip(dark, bright))
    return "#%02x%02x%02x" % c

def torus():
    pic = Pic("Tore")
    a, b = 0.42, 1.0
    view = View(0, 34)
    def P(u, v):
        return ((b + a * math.cos(v)) * math.cos(u), (b + a * math.cos(v)) * math.sin(u), a * math.sin(v))
    def N(u, v):
        return (math.cos(v) * math.cos(u), math.cos(v) * math.sin(u), math.sin(v))
    nu, nv = 44, 22
    S = [P(2 * math.pi * i / nu, 2 * math.pi * j / nv) for i in range(nu) for j in range(nv)]
    view.fit(S, (6, 20, 116, 116))
    quads = []
    for i in range(nu):
        for j in range(nv):
            u0, u1 = 2 * math.pi * i / nu, 2 * math.pi * (i + 1) / nu
            v0, v1 = 2 * math.pi * j / nv, 2 * math.pi * (j + 1) / nv
            um, vm = (u0 + u1) / 2, (v0 + v1) / 2
            nvw = unit(view.dir(N(um, vm)))
            if nvw[2] <= 0:
                continue
            corners = [P(u0, v0), P(u1, v0), P(u1, v1), P(u0, v1)]
            dep = view.depth(P(um, vm))
            quads.append((dep, [view(p) for p in corners], torus_shade(nvw)))
    quads.sort(key=lambda q: q[0])
    for _, q, col in quads:
        pic.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.6" stroke-linejoin="round"/>' % (pts(q), col, col))
    # outer outline
    outer = [view(P(2 * math.pi * k / 120, 0)) for k in range(120)]
    d = view.to_view((0, 0, 1))
    # outline of the outer rim: the points where the normal is square to the view
    dx = view.dir((1, 0, 0)); dy = view.dir((0, 1, 0)); dz = view.dir((0, 0, 1))
    def limb(u, sign):
        # n . view = 0 with n = (cos v cos u, cos v sin u, sin v)
        A_ = math.cos(u) * dx[2] + math.sin(u) * dy[2]
        B_ = dz[2]
        v = math.atan2(-A_, B_) + (0 if sign > 0 else math.pi)
        return P(u, v)
    rim = [view(limb(2 * math.pi * k / 160, 1)) for k in range(160)]
    rim2 = [view(limb(2 * math.pi * k / 160, -1)) for k in range(160)]
    pick = rim if sum(math.hypot(x - 68, y - 68) for x, y in rim) > sum(math.hypot(x - 68, y - 68) for x, y in rim2) else rim2
    pic.path(polyd(pick, True), "none", INK, 1.4)
    ring = [(b * math.cos(2 * math.pi * k / 120), b * math.sin(2 * math.pi * k / 120), 0) for k in range(121)]
    seg = []
    for p in ring:
        if view.depth(p) >= -0.05:
            seg.append(view(p))
        elif seg:
            if len(seg) > 1: pic.polyline(seg, INK, 0.7, "3,2")
            seg = []
    if len(seg) > 1: pic.polyline(seg, INK, 0.7, "3,2")
    o, cc, e = view((0, 0, 0)), view((b, 0, 0)), view((b + a, 0, 0))
    cross_section = [view((b + a * math.cos(t), 0, a * math.sin(t))) for t in [2 * math.pi * k / 48 for k in range(48)]]
    pic.path(polyd(cross_section, True), "none", INK, 0.8, "3,2")
    pic.line(o, cc, GREEN, 2.4); pic.dot(o); pic.dot(cc)
    pic.text(off(mid(o, cc), -6, -9), "b", GREEN)
    pic.line(cc, e, RED, 2.6)
    pic.text(off(e, 9, 0), "a", RED)
    return pic

OTHERS = [pyramid_any, pyramid(3, "Pyramide à base triangulaire"), pyramid(4, "Pyramide à base carrée"),
          pyramid(5, "Pyramide à base pentagonale"), pyramid(6, "Pyramide à base hexagonale"),
          frustum_pyramid, prism_any, prism(3, "Prisme à base triangulaire"), prism(4, "Prisme à base carrée"),
          prism(5, "Prisme à base pentagonale"), prism(6, "Prisme à base hexagonale"),
          cylinder, cylinder_cut, cylinder_lying, cylinder_hollow, cone, cone_frustum,
          sphere, wedge, cap, zone, ellipsoid, paraboloid, torus, box]
