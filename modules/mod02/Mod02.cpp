#include "Mod02.h"

#include "TFormMod02.h"

TForm* DLL_NewFormMod02(TComponent* owner, VTApl* apl, TMainMenu* menu) {
   return new TFormMod02(owner, apl, menu);
}
