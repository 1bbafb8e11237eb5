import math
from svg import *
from poly import vertices, faces_of, unit, cross, dot, norm
from draw3d import *

def align(u):
    """Rotation taking direction u to the vertical."""
    u = unit(u)
    z = (0, 0, 1)
    ax = cross(u, z)
    s = norm(ax)
    c = dot(u, z)
    if s < 1e-12:
        return lambda p: p
    ax = (ax[0] / s, ax[1] / s, ax[2] / s)
    ang = math.atan2(s, c)
    from poly import rot, apply
    M = rot(ax, ang)
    return lambda p: apply(M, p)

def platonic(name, title, az, el, up=None, box=(14, 10, 122, 120), hidden="full"):
    def make():
        pic = Pic(title)
        V = vertices(name)
        F, _ = faces_of(V)
        view = View(az, el, align(up) if up else None).fit(V, box)
        d = polyhedron(pic, V, F, view, hidden)
        score = lambda m, a, b: m[1] + 0.5 * m[0] + 2.5 * math.hypot(b[0] - a[0], b[1] - a[1])
        pool = None
        if len(V) > 100:
            # the rim edges are foreshortened: take a front edge near the rim seen nearly square on
            far = max(math.hypot(p[0] - d.centre[0], p[1] - d.centre[1]) for p in d.P)
            pool = [e for e in d.front
                    if math.hypot((d.P[e[0]][0] + d.P[e[1]][0]) / 2 - d.centre[0],
                                  (d.P[e[0]][1] + d.P[e[1]][1]) / 2 - d.centre[1]) > 0.78 * far]
        e = pick_edge(d, score, pool)
        mark_edge(pic, d, e, RED, "a")
        return pic
    return make

POLYHEDRA = [
    platonic("tetra", "Tétraèdre", 42, 22, up=(1, 1, 1), box=(14, 10, 122, 114)),
    platonic("cube", "Cube", 28, 22),
    platonic("octa", "Octaèdre", 18, 14),
    platonic("dodeca", "Dodécaèdre", 14, 18),
    platonic("icosa", "Icosaèdre", 12, 14),
    platonic("ttetra", "Tétraèdre tronqué", 42, 22, up=(1, 1, 1), box=(14, 10, 122, 114)),
    platonic("tcube", "Cube tronqué", 26, 20),
    platonic("tocta", "Octaèdre tronqué", 22, 18),
    platonic("tdodeca", "Dodécaèdre tronqué", 14, 16, hidden="faint"),
    platonic("ticosa", "Icosaèdre tronqué", 14, 16, hidden="faint"),
    platonic("cubocta", "Cuboctaèdre", 24, 18),
    platonic("icosidodeca", "Icosidodécaèdre", 14, 16, hidden="faint"),
    platonic("rcubocta", "Rhombicuboctaèdre", 32, 24, hidden="faint"),
    platonic("tcubocta", "Cuboctaèdre tronqué", 22, 18, hidden="faint"),
    platonic("ricosidodeca", "Rhombicosidodécaèdre", 14, 16, hidden="faint"),
    platonic("ticosidodeca", "Icosidodécaèdre tronqué", 14, 16, hidden="none"),
    platonic("snubcube", "Cube adouci", 24, 18, hidden="faint"),
    platonic("snubdodeca", "Dodécaèdre adouci", 14, 16, hidden="faint"),
]
