#pragma once
// The conductor-arrangement database: "Arranjo.csv" in the base directory's
// "Dat" folder, read into and written from the registry's arrangement list.

#include "Classes.h"

class VTBDado : public TObject {
   QV_CLASSE(VTBDado, TObject)

public:
   ~VTBDado() noexcept(false) override {}

   // Writes the whole arrangement list; the file that was there survives any failure.
   virtual bool GravaArranjos() = 0;
   // Appends the file's arrangements to the list; reports a missing file itself.
   virtual bool LeArranjos() = 0;
};
