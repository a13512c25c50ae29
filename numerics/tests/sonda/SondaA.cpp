#include "SondaComum.h"

SondaNumerics SondaNumericsA() {
   return MontaSonda();
}
