/* GMP in a process that repeats one operation, beside `mathivo-bench-cli --repeat` in the
 * size sweep (bignum_sweep.sh builds it, with the shared benchmark's GMP program, into the
 * build tree).  Usage: gmp_repeat OP < operands.  OP as in the shared benchmark's contract:
 * add mul divmod pow isqrt.  One run is what that program times once: the numbers made, the
 * decimal operands read, the operation, the results written as decimal text and gathered in
 * one buffer; here everything is given back too, so that runs do not pile up.  The results go
 * to stdout once; stderr gets elapsed_s=, the median time of one run over seven batches of
 * 20 ms or more, after one warm-up run. */
#include <gmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

static char operand[2][200000];

/* One run; the gathered text is returned (the caller frees it). */
static char *run(const char *op, size_t *length)
{
    mpz_t a, b, r1, r2;
    mpz_inits(a, b, r1, r2, NULL);
    int two = 0;
    mpz_set_str(a, operand[0], 10);
    if (!strcmp(op, "pow")) {
        mpz_pow_ui(r1, a, strtoul(operand[1], NULL, 10));
    } else if (!strcmp(op, "isqrt")) {
        mpz_sqrtrem(r1, r2, a);
        two = 1;
    } else {
        mpz_set_str(b, operand[1], 10);
        if (!strcmp(op, "add")) {
            mpz_add(r1, a, b);
        } else if (!strcmp(op, "mul")) {
            mpz_mul(r1, a, b);
        } else {
            mpz_tdiv_qr(r1, r2, a, b);
            two = 1;
        }
    }
    char *s1 = mpz_get_str(NULL, 10, r1);
    char *s2 = two ? mpz_get_str(NULL, 10, r2) : NULL;
    size_t n1 = strlen(s1), n2 = s2 ? strlen(s2) : 0;
    char *out = malloc(n1 + n2 + 3), *o = out;
    memcpy(o, s1, n1);
    o += n1;
    *o++ = '\n';
    if (s2) {
        memcpy(o, s2, n2);
        o += n2;
        *o++ = '\n';
    }
    *length = (size_t)(o - out);
    free(s1);
    free(s2);
    mpz_clears(a, b, r1, r2, NULL);
    return out;
}

static double batch(const char *op, size_t runs)
{
    size_t length;
    double start = now();
    for (size_t i = 0; i < runs; ++i)
        free(run(op, &length));
    return (now() - start) / (double)runs;
}

static int ascending(const void *x, const void *y)
{
    double a = *(const double *)x, b = *(const double *)y;
    return (a > b) - (a < b);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("usage: gmp_repeat OP < operands\n", stderr);
        return 64;
    }
    const char *op = argv[1];
    if (strcmp(op, "add") && strcmp(op, "mul") && strcmp(op, "divmod") && strcmp(op, "pow") &&
        strcmp(op, "isqrt"))
        return 77;
    int need = strcmp(op, "isqrt") ? 2 : 1;
    for (int i = 0; i < need; ++i)
        if (scanf("%199999s", operand[i]) != 1) {
            fputs("too few operands\n", stderr);
            return 65;
        }
    size_t length;
    char *out = run(op, &length);
    fwrite(out, 1, length, stdout);
    fflush(stdout);
    free(out);
    double once = batch(op, 1);
    size_t runs = once > 0.02 ? 1 : (size_t)(0.02 / (once > 1e-9 ? once : 1e-9));
    double times[7];
    for (int k = 0; k < 7; ++k)
        times[k] = batch(op, runs);
    qsort(times, 7, sizeof times[0], ascending);
    fprintf(stderr, "elapsed_s=%.9f\n", times[3]);
    return 0;
}
