"""Parallel projection of solids onto the 136 x 136 picture."""
import math, itertools
from svg import *
from poly import sub, add, mul, dot, cross, norm, unit

LIGHT = unit((-0.45, 0.55, 0.7))   # in view space: x right, y up, z toward the viewer
DARK_FACE, BRIGHT_FACE = (160, 188, 222), (244, 248, 253)

def shade(nv):
    k = max(0.0, dot(nv, LIGHT))
    k = 0.25 + 0.75 * k
    c = tuple(int(round(d + (b - d) * k)) for d, b in zip(DARK_FACE, BRIGHT_FACE))
    return "#%02x%02x%02x" % c

class View:
    def __init__(self, az, el, pre=None):
        self.az, self.el = math.radians(az), math.radians(el)
        self.pre = pre
        self.s, self.cx, self.cy = 1.0, 68.0, 68.0

    def to_view(self, p):
        """(x right, y up, z toward the viewer) before scaling."""
        if self.pre:
            p = self.pre(p)
        x, y, z = p
        ca, sa = math.cos(self.az), math.sin(self.az)
        x1, y1 = x * ca - y * sa, x * sa + y * ca
        ce, se = math.cos(self.el), math.sin(self.el)
        return (x1, z * ce + y1 * se, -y1 * ce + z * se)

    def dir(self, v):
        """A direction (normal) in view space."""
        o = self.to_view((0, 0, 0)) if not self.pre else None
        if self.pre:
            a = self.to_view(v)
            b = self.to_view((0, 0, 0))
            return sub(a, b)
        return self.to_view(v)

    def fit(self, points, box):
        """Scale and centre so that the projections of points fill box (x0, y0, x1, y1)."""
        vs = [self.to_view(p) for p in points]
        xs, ys = [v[0] for v in vs], [v[1] for v in vs]
        w, h = max(xs) - min(xs), max(ys) - min(ys)
        x0, y0, x1, y1 = box
        self.s = min((x1 - x0) / w, (y1 - y0) / h)
        self.cx = (x0 + x1) / 2 - self.s * (max(xs) + min(xs)) / 2
        self.cy = (y0 + y1) / 2 + self.s * (max(ys) + min(ys)) / 2
        return self

    def __call__(self, p):
        v = self.to_view(p)
        return (self.cx + self.s * v[0], self.cy - self.s * v[1])

    def depth(self, p):
        return self.to_view(p)[2]

def hull2d(points):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(pts) < 3:
        return pts
    def cr(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cr(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cr(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]

def faces_general(V):
    """Faces of the convex hull of a few points, each as a list of vertex indices in order."""
    n = len(V)
    cen = mul(tuple(sum(v[k] for v in V) for k in range(3)), 1 / n)
    found = {}
    for i, j, k in itertools.combinations(range(n), 3):
        nrm = cross(sub(V[j], V[i]), sub(V[k], V[i]))
        if norm(nrm) < 1e-9:
            continue
        nrm = unit(nrm)
        if dot(nrm, sub(V[i], cen)) < 0:
            nrm = mul(nrm, -1)
        d = dot(nrm, V[i])
        if all(dot(nrm, v) <= d + 1e-7 for v in V):
            on = tuple(sorted(m for m in range(n) if abs(dot(nrm, V[m]) - d) < 1e-7))
            found.setdefault(on, nrm)
    out = []
    for on, nrm in found.items():
        fc = mul(tuple(sum(V[m][q] for m in on) for q in range(3)), 1 / len(on))
        u = unit(sub(V[on[0]], fc))
        w = cross(nrm, u)
        out.append(sorted(on, key=lambda m: math.atan2(dot(sub(V[m], fc), w), dot(sub(V[m], fc), u))))
    return out

class Drawn:
    """What a drawn polyhedron offers to the marks: screen points, visible and silhouette edges."""
    def __init__(self, P, edges, front_edges, silhouette, centre):
        self.P, self.edges, self.front, self.silhouette, self.centre = P, edges, front_edges, silhouette, centre

def polyhedron(pic, V, F, view, hidden_style="full", face_opacity=None):
    P = [view(v) for v in V]
    cen3 = mul(tuple(sum(v[k] for v in V) for k in range(3)), 1 / len(V))
    facing = []
    normals = []
    for face in F:
        a = (0, 0, 0)
        for i in range(len(face)):
            a = add(a, cross(V[face[i]], V[face[(i + 1) % len(face)]]))
        nrm = unit(a)
        if dot(nrm, sub(V[face[0]], cen3)) < 0:
            nrm = mul(nrm, -1)
        nv = unit(view.dir(nrm))
        normals.append(nv)
        facing.append(nv[2] > 1e-9)
    edge_faces = {}
    for fi, face in enumerate(F):
        for i in range(len(face)):
            e = tuple(sorted((face[i], face[(i + 1) % len(face)])))
            edge_faces.setdefault(e, []).append(fi)
    front = [e for e, fs in edge_faces.items() if any(facing[f] for f in fs)]
    back = [e for e, fs in edge_faces.items() if not any(facing[f] for f in fs)]
    sil = [e for e, fs in edge_faces.items() if len(fs) == 2 and facing[fs[0]] != facing[fs[1]]]
    op = ' fill-opacity="%s"' % face_opacity if face_opacity else ""
    for fi, face in enumerate(F):
        if facing[fi]:
            pic.add('<polygon points="%s" fill="%s"%s stroke="none"/>' % (pts([P[m] for m in face]), shade(normals[fi]), op))
    if hidden_style == "full":
        d = " ".join("M %s %s L %s %s" % (f(P[a][0]), f(P[a][1]), f(P[b][0]), f(P[b][1])) for a, b in back)
        if d:
            pic.path(d, "none", HIDDEN, 0.9, "3,2")
    elif hidden_style == "faint":
        d = " ".join("M %s %s L %s %s" % (f(P[a][0]), f(P[a][1]), f(P[b][0]), f(P[b][1])) for a, b in back)
        if d:
            pic.path(d, "none", "#a8a8a8", 0.6, "2,1.5")
    d = " ".join("M %s %s L %s %s" % (f(P[a][0]), f(P[a][1]), f(P[b][0]), f(P[b][1])) for a, b in front)
    pic.path(d, "none", INK, 1.1 if len(V) < 40 else 0.8)
    c2 = view(cen3)
    return Drawn(P, list(edge_faces), front, sil, c2)

def outward(drawn, e, dist):
    """Midpoint of edge e pushed away from the figure's centre, for its letter."""
    a, b = drawn.P[e[0]], drawn.P[e[1]]
    m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    nx, ny = -dy / n, dx / n
    if nx * (m[0] - drawn.centre[0]) + ny * (m[1] - drawn.centre[1]) < 0:
        nx, ny = -nx, -ny
    return (m[0] + nx * dist, m[1] + ny * dist)

def mark_edge(pic, drawn, e, colour, letter, dist=9):
    a, b = drawn.P[e[0]], drawn.P[e[1]]
    pic.line(a, b, colour, 2.6)
    pic.text(outward(drawn, e, dist), letter, colour)

def pick_edge(drawn, score, pool=None):
    pool = pool if pool is not None else drawn.silhouette
    def sc(e):
        a, b = drawn.P[e[0]], drawn.P[e[1]]
        return score(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), a, b)
    return max(pool, key=sc)

def curve(view, fn, t0, t1, n=72):
    return [view(fn(t0 + (t1 - t0) * k / n)) for k in range(n + 1)]

def circle3(c, r, axis="z"):
    """A circle of centre c and radius r in the plane square to axis, as a function of the angle."""
    def fn(t):
        if axis == "z":
            return (c[0] + r * math.cos(t), c[1] + r * math.sin(t), c[2])
        if axis == "x":
            return (c[0], c[1] + r * math.cos(t), c[2] + r * math.sin(t))
        return (c[0] + r * math.cos(t), c[1], c[2] + r * math.sin(t))
    return fn

def polyd(points, closed=False):
    d = "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")
