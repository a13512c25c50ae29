#include "Mod05.h"

#include "TFormMod05.h"

TForm* DLL_NewFormMod05(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return new TFormMod05(owner, apl, menu);
}
