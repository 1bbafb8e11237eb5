# The values of some rows of test_formulas.cpp, worked from each figure's geometry with 50-digit
# decimals and shown as the program shows a number: 15 significant digits, decimal comma.
# Run with python3; it prints each row's results joined by ";".
from decimal import Decimal as D, getcontext
getcontext().prec = 50
PI = D("3.14159265358979323846264338327950288419716939937510")

def sin(x):
    term, total, n = x, x, 1
    while abs(term) > D(10) ** -45:
        term = -term * x * x / ((2 * n) * (2 * n + 1)); total += term; n += 1
    return total
def cos(x):
    term, total, n = D(1), D(1), 1
    while abs(term) > D(10) ** -45:
        term = -term * x * x / ((2 * n - 1) * (2 * n)); total += term; n += 1
    return total
def tan(x): return sin(x) / cos(x)
def sqrt(x): return D(x).sqrt()
def shown(x):
    s = format(D(x), '.15g')
    if 'E' in s or 'e' in s: raise ValueError(s)
    if '.' in s: s = s.rstrip('0').rstrip('.')
    return s.replace('.', ',')

def polygon_area(n, side):       # n triangles from the centre: n x side x apothem / 2
    return n * side * apothem(n, side) / 2
def apothem(n, side):            # half the side over tan(pi / n)
    return side / 2 / tan(PI / n)
def circumradius(n, side):       # half the side over sin(pi / n)
    return side / 2 / sin(PI / n)

rows = {}
# Regular polygons of side a: perimeter, area, inscribed and circumscribed radii.
for name, n, a in [("heptagone_2", 7, D(2)), ("octogone_1", 8, D(1)), ("enneagone_3", 9, D(3))]:
    rows[name] = [n * a, polygon_area(n, a), apothem(n, a), circumradius(n, a)]
# The octagon also in closed form, as a cross-check: 2(1 + sqrt 2) a^2.
assert abs(rows["octogone_1"][1] - 2 * (1 + sqrt(2))) < D(10) ** -40

# Semi-regular solids of edge a = 10: area from the faces, volume from the closed forms. An edge
# of 10 shifts the decimal point of the unit values without touching their 15 digits.
tri, sq, pent, hexa, octa = (polygon_area(n, D(1)) for n in (3, 4, 5, 6, 8))
a = D(10)
solids = {
    "icosaedre_tronque_10": (12 * pent + 20 * hexa, (125 + 43 * sqrt(5)) / 4),
    "icosidodecaedre_10": (20 * tri + 12 * pent, (45 + 17 * sqrt(5)) / 6),
    "rhombicuboctaedre_10": (8 * tri + 18 * sq, (12 + 10 * sqrt(2)) / 3),
    "cuboctaedre_tronque_10": (12 * sq + 8 * hexa + 6 * octa, 22 + 14 * sqrt(2)),
}
for name, (area, volume) in solids.items():
    rows[name] = [area * a * a, volume * a ** 3]

# Regular pyramids, base side a = 2, height b = 3: total, volume, lateral and base areas. Each
# face is a triangle of base a and of height the slant sqrt(apothem^2 + b^2).
for name, n in [("pyramide_triangulaire_2_3", 3), ("pyramide_pentagonale_2_3", 5)]:
    a, b = D(2), D(3)
    base = polygon_area(n, a)
    lateral = n * a * sqrt(apothem(n, a) ** 2 + b * b) / 2
    rows[name] = [lateral + base, base * b / 3, lateral, base]

# Regular prisms, height a = 2, base side b = 1: total, volume, lateral and base areas.
for name, n in [("prisme_pentagonal_2_1", 5), ("prisme_hexagonal_2_1", 6)]:
    a, b = D(2), D(1)
    base = polygon_area(n, b)
    lateral = n * a * b
    rows[name] = [2 * base + lateral, base * a, lateral, base]

for name, values in rows.items():
    print(name, ";".join(shown(v) for v in values), "  # ", ["%.20g" % v for v in values])
