"""The last step of the table scripts: write the header, or with --check
compare it with what is committed."""

import sys


def escribe_o_compara(ruta, texto, comprueba):
    """Writes texto to ruta, or, when comprueba, fails (1) if ruta holds
    anything else.  Returns the exit status."""
    if comprueba:
        try:
            with open(ruta) as f:
                actual = f.read()
        except OSError:
            actual = None
        if actual != texto:
            print("%s is not what %s writes" % (ruta, sys.argv[0]), file=sys.stderr)
            return 1
        return 0
    with open(ruta, "w") as f:
        f.write(texto)
    return 0
