#pragma once
// The conductor-arrangement database: "Arranjo.csv" in the base directory's
// "Dat" folder, read into and written from the registry's arrangement list.

#include <string>

#include "Classes.h"

class VTBDado : public TObject {
   QV_CLASSE(VTBDado, TObject)

public:
   ~VTBDado() noexcept(false) override {}

   // Writes the whole arrangement list; the file that was there survives any failure.
   virtual bool GravaArranjos() = 0;
   // Why the last GravaArranjos failed, in Portuguese; "" when no reason is known.
   virtual std::string MotivoFalhaGravacao() const { return {}; }
   // Appends the file's arrangements to the list; reports a missing file itself.
   virtual bool LeArranjos() = 0;
};
