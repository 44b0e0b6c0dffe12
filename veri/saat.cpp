/*
 * Supplies the computer's clock as a Saat value that calls simdi() on each call.
 */
#include "veri/saat.h"

Saat sistemSaati() {
    return [] { return simdi(); };
}
