/*
 * Supplies the second probe library's entry point, answering whatever MontaSonda assembles.
 */
#include "SondaComum.h"

SondaNumerics SondaNumericsB() {
   return MontaSonda();
}
