import math
from svg import *

def circle0():
    p = Pic("Cercle")
    c = (68, 68)
    p.circle(c, 52)
    p.mark(c, polar(c, 52, 20), RED, "a", side=1, dist=9)
    p.dot(c)
    return p

def ellipse1():
    p = Pic("Ellipse")
    c = (68, 70)
    p.ellipse(c, 60, 36)
    p.line((8, 70), (128, 70), INK, 0.8, "3,2")
    p.line((68, 34), (68, 106), INK, 0.8, "3,2")
    p.mark(c, (128, 70), RED, "a", side=-1, dist=10, at=0.55)
    p.mark(c, (68, 34), GREEN, "b", side=1, dist=9)
    p.dot(c)
    return p

def triangle_any2():
    p = Pic("Triangle quelconque")
    A, B, C = (16, 110), (120, 110), (44, 26)
    p.polygon([A, B, C])
    p.mark(A, B, RED, "a", side=-1, dist=11)
    p.mark(B, C, GREEN, "b", side=-1, dist=10)
    p.mark(C, A, ORANGE, "c", side=-1, dist=10)
    return p

def triangle_iso3():
    p = Pic("Triangle isocèle")
    A, B, S = (16, 112), (120, 112), (68, 20)
    H = (68, 112)
    p.polygon([A, B, S])
    p.right_angle(H, (1, 0), (0, -1), 7)
    p.mark(S, H, RED, "a", side=1, dist=9, at=0.5)
    p.mark(H, B, GREEN, "b", side=1, dist=11)
    # the two equal sides
    for u, v in ((A, S), (S, B)):
        m = ((u[0] + v[0]) / 2, (u[1] + v[1]) / 2)
        dx, dy = v[0] - u[0], v[1] - u[1]
        n = math.hypot(dx, dy)
        nx, ny = -dy / n * 4, dx / n * 4
        p.line((m[0] - nx, m[1] - ny), (m[0] + nx, m[1] + ny), INK, 1.2)
    return p

def tick(p, u, v, count=1):
    dx, dy = v[0] - u[0], v[1] - u[1]
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * 4, dx / n * 4
    tx, ty = dx / n * 2.5, dy / n * 2.5
    for k in range(count):
        o = (k - (count - 1) / 2)
        m = ((u[0] + v[0]) / 2 + tx * o, (u[1] + v[1]) / 2 + ty * o)
        p.line((m[0] - nx, m[1] - ny), (m[0] + nx, m[1] + ny), INK, 1.2)

def triangle_eq4():
    p = Pic("Triangle équilatéral")
    A, B = (18, 108), (118, 108)
    S = (68, 108 - 100 * math.sqrt(3) / 2)
    p.polygon([A, B, S])
    tick(p, A, S); tick(p, S, B)
    p.mark(A, B, RED, "a", side=-1, dist=11)
    return p

def triangle_right5():
    p = Pic("Triangle rectangle")
    O, X, Y = (26, 112), (122, 112), (26, 20)
    p.polygon([O, X, Y])
    p.right_angle(O, (1, 0), (0, -1), 8)
    p.mark(O, Y, RED, "a", side=-1, dist=11)
    p.mark(O, X, GREEN, "b", side=1, dist=11)
    return p

def triangle_right_iso6():
    p = Pic("Triangle rectangle isocèle")
    O, X, Y = (28, 114), (120, 114), (28, 22)
    p.polygon([O, X, Y])
    p.right_angle(O, (1, 0), (0, -1), 8)
    tick(p, O, X)
    p.mark(O, Y, RED, "a", side=-1, dist=11)
    tick(p, O, Y)
    return p

def square7():
    p = Pic("Carré")
    A, B, C, D = (22, 112), (114, 112), (114, 20), (22, 20)
    p.polygon([A, B, C, D])
    for u, v in ((A, B), (B, C), (C, D), (D, A)):
        pass
    tick(p, B, C); tick(p, C, D); tick(p, D, A)
    p.right_angle(A, (1, 0), (0, -1), 7)
    p.mark(A, B, RED, "a", side=-1, dist=11)
    return p

def rhombus8():
    p = Pic("Losange")
    c = (68, 66)
    R, T, L, Bm = (124, 66), (68, 14), (12, 66), (68, 118)
    p.polygon([R, T, L, Bm])
    p.line(L, R, INK, 0.8, "3,2")
    p.line(T, Bm, INK, 0.8, "3,2")
    p.right_angle(c, (-1, 0), (0, 1), 6)
    p.mark(c, R, RED, "a", side=-1, dist=9, at=0.45)
    p.mark(c, T, GREEN, "b", side=-1, dist=9, at=0.55)
    return p

def rectangle9():
    p = Pic("Rectangle")
    A, B, C, D = (12, 100), (112, 100), (112, 36), (12, 36)
    p.polygon([A, B, C, D])
    p.right_angle(A, (1, 0), (0, -1), 7)
    p.mark(A, B, RED, "a", side=-1, dist=11)
    p.mark(B, C, GREEN, "b", side=1, dist=11)
    return p

def parallelogram10():
    p = Pic("Parallélogramme")
    A, B, C, D = (8, 104), (96, 104), (128, 34), (40, 34)
    p.polygon([A, B, C, D])
    H = (58, 104)
    p.right_angle(H, (1, 0), (0, -1), 6)
    p.mark((58, 34), H, RED, "a", side=1, dist=9, at=0.5)
    p.mark(A, B, GREEN, "b", side=-1, dist=11)
    return p

def trapezoid11():
    p = Pic("Trapèze")
    A, B, C, D = (10, 106), (126, 106), (92, 34), (38, 34)
    p.polygon([A, B, C, D])
    H = (38, 106)
    p.right_angle(H, (1, 0), (0, -1), 6)
    p.mark(A, B, RED, "a", side=-1, dist=11)
    p.mark(D, C, GREEN, "b", side=1, dist=11)
    p.mark(D, H, ORANGE, "c", side=-1, dist=9, dash=None)
    return p

def regular(n, title):
    def make():
        p = Pic(title)
        c = (68, 64)
        side = {5: 64, 6: 54, 7: 46, 8: 40, 9: 36, 10: 32}[n]
        R = side / (2 * math.sin(math.pi / n))
        r = side / (2 * math.tan(math.pi / n))
        c = (68, 63 + (r - R) / 2 + 4)
        # one side horizontal at the bottom
        start = -90 - 180 / n
        vs = [polar(c, R, start + 360 * k / n) for k in range(n)]
        # polar uses math angles (y up); bottom means angle -90
        vs = [(c[0] + R * math.cos(math.radians(-90 - 180 / n + 360 * k / n)),
               c[1] - R * math.sin(math.radians(-90 - 180 / n + 360 * k / n))) for k in range(n)]
        p.polygon(vs)
        # the bottom side: the two vertices with the largest y
        low = sorted(vs, key=lambda v: -v[1])[:2]
        low.sort()
        for i in range(n):
            u, v = vs[i], vs[(i + 1) % n]
            if {u, v} != set(low):
                tick(p, u, v)
        p.mark(low[0], low[1], RED, "a", side=-1, dist=11)
        return p
    return make

def annulus18():
    p = Pic("Couronne circulaire")
    c = (68, 68)
    R, r = 56, 30
    d = ("M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z"
         % (f(c[0] + R), f(c[1]), R, R, f(c[0] - R), f(c[1]), R, R, f(c[0] + R), f(c[1]),
            f(c[0] + r), f(c[1]), r, r, f(c[0] - r), f(c[1]), r, r, f(c[0] + r), f(c[1])))
    p.path(d, FILL, INK, 1.5, extra=' fill-rule="evenodd"')
    p.mark(c, polar(c, R, 35), RED, "a", side=1, dist=8, at=0.78)
    p.mark(c, polar(c, r, -90), GREEN, "b", side=1, dist=8)
    p.dot(c)
    return p

def sector19():
    p = Pic("Secteur circulaire")
    c = (30, 106)
    R = 92
    t = 62
    e = polar(c, R, t)
    d = "M %s %s L %s %s A %s %s 0 0 0 %s %s Z" % (f(c[0]), f(c[1]), f(c[0] + R), f(c[1]), R, R, f(e[0]), f(e[1]))
    p.path(d, FILL, INK, 1.5)
    p.mark(c, (c[0] + R, c[1]), RED, "a", side=-1, dist=11)
    p.arc(c, 26, 0, t, GREEN, 2.4)
    p.text(polar(c, 36, t / 2), "b", GREEN)
    p.dot(c)
    return p

def segment20():
    p = Pic("Segment circulaire")
    c = (68, 74)
    R = 56
    t1, t2 = 35, 145
    A, B = polar(c, R, t1), polar(c, R, t2)
    p.circle(c, R, "none", HIDDEN, 1.0, "3,2")
    d = "M %s %s A %s %s 0 0 0 %s %s Z" % (f(A[0]), f(A[1]), R, R, f(B[0]), f(B[1]))
    p.path(d, FILL, INK, 1.5)
    p.line(c, B, INK, 1.2)
    p.mark(c, A, RED, "a", side=-1, dist=9, at=0.55)
    p.arc(c, 13, t1, t2, GREEN, 2.4)
    p.text(polar(c, 22, 90), "b", GREEN)
    p.dot(c)
    return p

def parabola21():
    p = Pic("Parabole")
    x0, x1, yb, top = 14, 122, 108, 26
    w = (x1 - x0) / 2
    xm = (x0 + x1) / 2
    # the parabolic arc as a quadratic Bezier (exact for a parabola)
    d = "M %s %s Q %s %s %s %s Z" % (f(x0), f(yb), f(xm), f(2 * top - yb), f(x1), f(yb))
    p.path(d, FILL, INK, 1.5)
    p.right_angle((xm, yb), (1, 0), (0, -1), 6)
    p.mark((xm, top), (xm, yb), RED, "a", side=1, dist=9, at=0.45)
    p.mark((x0, yb), (x1, yb), GREEN, "b", side=-1, dist=11, width=2.6)
    p.ticks((x0, yb), (x1, yb), GREEN)
    return p

PLANE = [circle0, ellipse1, triangle_any2, triangle_iso3, triangle_eq4, triangle_right5,
         triangle_right_iso6, square7, rhombus8, rectangle9, parallelogram10, trapezoid11,
         regular(5, "Pentagone"), regular(6, "Hexagone"), regular(7, "Heptagone"),
         regular(8, "Octogone"), regular(9, "Ennéagone"), regular(10, "Décagone"),
         annulus18, sector19, segment20, parabola21]
