"""Vertices of the regular and semi-regular solids, their faces, and a parallel projection."""
import math, itertools

PHI = (1 + 5 ** 0.5) / 2

def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def add(a, b): return (a[0] + b[0], a[1] + b[1], a[2] + b[2])
def mul(a, k): return (a[0] * k, a[1] * k, a[2] * k)
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def norm(a): return math.sqrt(dot(a, a))
def unit(a): n = norm(a); return (a[0] / n, a[1] / n, a[2] / n)

def signs(t):
    out = set()
    for s in itertools.product((1, -1), repeat=3):
        out.add(tuple(x * k for x, k in zip(t, s)))
    return out

def even_perms(t):
    return {(t[0], t[1], t[2]), (t[1], t[2], t[0]), (t[2], t[0], t[1])}

def all_perms(t):
    return set(itertools.permutations(t))

def gen(bases, perm=even_perms, parity=None):
    pts = set()
    for b in bases:
        for s in signs(b):
            if parity is not None:
                plus = sum(1 for x in s if x > 0)
            for q in perm(s):
                pts.add(tuple(round(x, 12) for x in q))
    return sorted(pts)

def dedupe(points):
    out = []
    for p in points:
        if all(norm(sub(p, q)) > 1e-9 for q in out):
            out.append(p)
    return out

# --- group orbit for the snub solids ----------------------------------------
def rot(axis, ang):
    x, y, z = unit(axis)
    c, s = math.cos(ang), math.sin(ang)
    C = 1 - c
    return ((c + x * x * C, x * y * C - z * s, x * z * C + y * s),
            (y * x * C + z * s, c + y * y * C, y * z * C - x * s),
            (z * x * C - y * s, z * y * C + x * s, c + z * z * C))

def mat_mul(A, B):
    return tuple(tuple(sum(A[i][k] * B[k][j] for k in range(3)) for j in range(3)) for i in range(3))

def apply(M, v):
    return tuple(sum(M[i][k] * v[k] for k in range(3)) for i in range(3))

def group(gens):
    key = lambda M: tuple(round(x, 8) for row in M for x in row)
    I = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    seen = {key(I): I}
    frontier = [I]
    while frontier:
        nxt = []
        for M in frontier:
            for G in gens:
                N = mat_mul(G, M)
                k = key(N)
                if k not in seen:
                    seen[k] = N
                    nxt.append(N)
        frontier = nxt
    return list(seen.values())

def snub(axis_n, n, axis3, axis2):
    """The vertex in the fundamental triangle whose three kinds of neighbours lie at equal distance."""
    Rn, R3, R2 = rot(axis_n, 2 * math.pi / n), rot(axis3, 2 * math.pi / 3), rot(axis2, math.pi)
    A, B, C = unit(axis_n), unit(axis3), unit(axis2)
    def err(u, v):
        w = 1 - u - v
        p = unit(add(add(mul(A, u), mul(B, v)), mul(C, w)))
        d1 = norm(sub(p, apply(Rn, p)))
        d2 = norm(sub(p, apply(R3, p)))
        d3 = norm(sub(p, apply(R2, p)))
        return (d1 - d2) ** 2 + (d1 - d3) ** 2, p
    best = None
    N = 60
    for i in range(1, N):
        for j in range(1, N - i):
            e, p = err(i / N, j / N)
            if best is None or e < best[0]:
                best = (e, i / N, j / N)
    _, u, v = best
    step = 1.0 / N
    while step > 1e-13:
        improved = False
        for du, dv in ((step, 0), (-step, 0), (0, step), (0, -step)):
            e, _ = err(u + du, v + dv)
            if e < best[0]:
                best = (e, u + du, v + dv)
                u, v = u + du, v + dv
                improved = True
        if not improved:
            step /= 2
    return err(u, v)[1]

def snub_cube():
    G = group([rot((0, 0, 1), math.pi / 2), rot((1, 1, 1), 2 * math.pi / 3)])
    v = snub((0, 0, 1), 4, (1, 1, 1), (1, 0, 1))
    return dedupe([apply(M, v) for M in G])

def snub_dodecahedron():
    a5 = (0, 1, PHI)              # an icosahedron vertex
    a3 = (0, 1 + PHI, PHI)          # hmm replaced below
    # centre of the face (0,1,phi),(0,-1,phi),(phi,0,1)
    a3 = add(add((0, 1, PHI), (0, -1, PHI)), (PHI, 0, 1))
    a2 = add((0, 1, PHI), (PHI, 0, 1))   # midpoint of an edge next to both
    G = group([rot(a5, 2 * math.pi / 5), rot(a3, 2 * math.pi / 3)])
    assert len(G) == 60, len(G)
    v = snub(a5, 5, a3, a2)
    return dedupe([apply(M, v) for M in G])

def vertices(name):
    p, q = PHI, 1 / PHI
    r2 = 2 ** 0.5
    if name == "tetra": return [(1, 1, 1), (1, -1, -1), (-1, 1, -1), (-1, -1, 1)]
    if name == "cube": return gen([(1, 1, 1)])
    if name == "octa": return gen([(1, 0, 0)], all_perms)
    if name == "dodeca": return gen([(1, 1, 1), (0, q, p)])
    if name == "icosa": return gen([(0, 1, p)])
    if name == "ttetra":
        return [v for v in gen([(3, 1, 1)], all_perms) if sum(1 for x in v if x < 0) % 2 == 0]
    if name == "tcube": return gen([(r2 - 1, 1, 1)], all_perms)
    if name == "tocta": return gen([(0, 1, 2)], all_perms)
    if name == "tdodeca": return gen([(0, q, 2 + p), (q, p, 2 * p), (p, 2, p + 1)])
    if name == "ticosa": return gen([(0, 1, 3 * p), (1, 2 + p, 2 * p), (p, 2, 2 * p + 1)])
    if name == "cubocta": return gen([(1, 1, 0)], all_perms)
    if name == "icosidodeca": return gen([(0, 0, p), (0.5, p / 2, p * p / 2)])
    if name == "rcubocta": return gen([(1, 1, 1 + r2)], all_perms)
    if name == "tcubocta": return gen([(1, 1 + r2, 1 + 2 * r2)], all_perms)
    if name == "ricosidodeca": return gen([(1, 1, p ** 3), (p * p, p, 2 * p), (2 + p, 0, p * p)])
    if name == "ticosidodeca":
        return gen([(q, q, 3 + p), (2 * q, p, 1 + 2 * p), (q, p * p, -1 + 3 * p), (2 * p - 1, 2, 2 + p), (p, 3, 2 * p)])
    if name == "snubcube": return snub_cube()
    if name == "snubdodeca": return snub_dodecahedron()
    raise KeyError(name)

def faces_of(V):
    """Faces of the convex hull of points on a sphere whose edges all have the smallest length."""
    n = len(V)
    dmin = min(norm(sub(V[i], V[j])) for i in range(n) for j in range(i + 1, n))
    nb = [[j for j in range(n) if j != i and abs(norm(sub(V[i], V[j])) - dmin) < 1e-6 * max(1, dmin)] for i in range(n)]
    c0 = mul(V[0], 0)
    cen = mul(tuple(sum(v[k] for v in V) for k in range(3)), 1 / n)
    faces = {}
    for i in range(n):
        for j in nb[i]:
            for k in nb[j]:
                if k == i: continue
                nrm = cross(sub(V[j], V[i]), sub(V[k], V[j]))
                if norm(nrm) < 1e-9: continue
                nrm = unit(nrm)
                if dot(nrm, sub(V[i], cen)) < 0: nrm = mul(nrm, -1)
                d = dot(nrm, V[i])
                if all(dot(nrm, v) <= d + 1e-7 for v in V):
                    on = tuple(sorted(m for m in range(n) if abs(dot(nrm, V[m]) - d) < 1e-7))
                    if on not in faces:
                        faces[on] = nrm
    out = []
    for on, nrm in faces.items():
        fc = mul(tuple(sum(V[m][k] for m in on) for k in range(3)), 1 / len(on))
        u = unit(sub(V[on[0]], fc))
        w = cross(nrm, u)
        order = sorted(on, key=lambda m: math.atan2(dot(sub(V[m], fc), w), dot(sub(V[m], fc), u)))
        out.append(order)
    return out, dmin

def measure(V, F, edge):
    """Area and volume for a unit edge (checks the coefficients)."""
    cen = mul(tuple(sum(v[k] for v in V) for k in range(3)), 1 / len(V))
    area = vol = 0.0
    for face in F:
        a = (0, 0, 0)
        for i in range(len(face)):
            a = add(a, cross(V[face[i]], V[face[(i + 1) % len(face)]]))
        fa = norm(a) / 2
        area += fa
        nrm = unit(a)
        h = abs(dot(nrm, sub(V[face[0]], cen)))
        vol += fa * h / 3
    return area / edge ** 2, vol / edge ** 3

if __name__ == "__main__":
    for name in ["tetra", "cube", "octa", "dodeca", "icosa", "ttetra", "tcube", "tocta", "tdodeca", "ticosa",
                 "cubocta", "icosidodeca", "rcubocta", "tcubocta", "ricosidodeca", "ticosidodeca", "snubcube", "snubdodeca"]:
        V = vertices(name)
        F, e = faces_of(V)
        kinds = {}
        for fc in F: kinds[len(fc)] = kinds.get(len(fc), 0) + 1
        A, Vo = measure(V, F, e)
        print("%-13s V=%3d F=%s area=%.13f vol=%.13f" % (name, len(V), dict(sorted(kinds.items())), A, Vo))
