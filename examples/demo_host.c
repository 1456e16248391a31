/* A small CAD host of libvovavavi, linked with the library and calling it
 * through its header: two segments cut, a fillet between two lines, the
 * frame of an extrusion direction, a rounding to decimals, and two failed
 * checks whose reports reach the error service (libvantassert.so, loaded by
 * the library on the first report). */
#include <stdio.h>
#include <string.h>

#include "vovavavi.h"

static void cut_two_segments(void) {
    /* A cross: (0, 0)-(10, 10) and (0, 10)-(10, 0) meet at (5, 5). */
    mt_segmento a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    a.x1 = 0.0, a.y1 = 0.0, a.x2 = 10.0, a.y2 = 10.0;
    b.x1 = 0.0, b.y1 = 10.0, b.x2 = 10.0, b.y2 = 0.0;
    mt_inter_segmentos(&a, &b);
    printf("segments (0,0)-(10,10) and (0,10)-(10,0): %d cut(s)", (int)a.numcortes);
    for (int i = 0; i < a.numcortes; ++i) {
        printf(" at (%g, %g)", a.cortes[i].x, a.cortes[i].y);
    }
    printf("\n");
}

static void fillet_two_lines(void) {
    /* Line 1 through (0, 0) along +x, line 2 through (10, 0) along +y: a
     * left turn, filleted with the left radius 2. */
    double xc, yc, xp1, yp1, xp2, yp2;
    vantbool left = FALSO;
    mt_puntos_acuerdo_dir(0.0, 0.0, 1.0, 0.0, 10.0, 0.0, 0.0, 1.0, 2.0, 3.0, &xc, &yc, &xp1, &yp1,
                          &xp2, &yp2, &left);
    printf("fillet of a %s turn: centre (%g, %g), tangent points (%g, %g) and (%g, %g)\n",
           left == CIERTO ? "left" : "right", xc, yc, xp1, yp1, xp2, yp2);
}

static void frame_of_extrusion(void) {
    /* The x and y axes of the arbitrary-axis frame of a drawing's extrusion
     * direction; for +z they are the world axes. */
    const double n[2][3] = {{0.0, 0.0, 1.0}, {0.6, 0.0, 0.8}};
    for (int i = 0; i < 2; ++i) {
        double ux, uy, uz, vx, vy, vz;
        vovavavi_calcula_matriz_transformacion_autocad(n[i][0], n[i][1], n[i][2], &ux, &uy, &uz,
                                                       &vx, &vy, &vz);
        printf("extrusion (%g, %g, %g): x axis (%.6f, %.6f, %.6f), y axis (%.6f, %.6f, %.6f)\n",
               n[i][0], n[i][1], n[i][2], ux, uy, uz, vx, vy, vz);
    }
}

static void round_to_decimals(void) {
    const double x = 2.0 / 3.0;
    for (unsigned char d = 0; d <= 3; ++d) {
        /* The mask prints exactly d decimals. */
        printf("%.17g to %u decimals: ", x, (unsigned)d);
        printf(vantprec_mascara_numero_decimales(d), prec_redondea_numero_decimales(x, d));
        printf("\n");
    }
}

static void reports(void) {
    /* A failed check is reported and the function goes on: the stand-in
     * service writes each report to stderr. */
    printf("RAIZ(-1) reports a failed check to the error service:\n");
    fflush(stdout);
    const double r = RAIZ(-1.0);
    fflush(stderr);
    printf("RAIZ(-1) returned %g and the host went on\n", r);

    /* A zero-length segment is reported under the caller's own label and
     * line, with a message formatted by the string service. */
    printf("a zero-length segment, reported as the host's own line:\n");
    fflush(stdout);
    double l;
    f_mt_parametros_segmento(1.5, 2.0, 1.5, 2.0, &l, NULL, NULL, "demo_host (DEMO)", __LINE__);
    fflush(stderr);
    printf("and the host went on\n");
}

int main(void) {
    cut_two_segments();
    fillet_two_lines();
    frame_of_extrusion();
    round_to_decimals();
    printf("running the self-test (no report means it passed)\n");
    testvmat_test_vovavavi();
    reports();
    return 0;
}
