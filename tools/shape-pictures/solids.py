from solids_poly import POLYHEDRA
try:
    from solids_other import OTHERS
except ImportError:
    OTHERS = []
SOLIDS = POLYHEDRA + OTHERS
