#pragma once
// The conductor-arrangement database: "Arranjo.csv" in the base directory's
// "Dat" folder, read into and written from the registry's arrangement list.

#include <string>

#include "Classes.h"

class VTBDado : public TObject {
   QV_CLASSE(VTBDado, TObject)

public:
   ~VTBDado() noexcept(false) override {}

   // Writes the whole arrangement list; the file that was there survives any
   // failure. When the list was not read whole (VTArranjos::DanoLeitura), the
   // file's bytes are first kept in a copy beside it, "Arranjo-danificado.csv"
   // (or "Arranjo-danificado-2.csv" and on, never over an earlier copy); no
   // copy, no write.
   virtual bool GravaArranjos() = 0;
   // Appends the file's arrangements to the list; true when the file was read
   // whole. Reports itself, once, a missing, unreadable or empty file, a file
   // without arrangements, and the first damaged line with what is wrong
   // there: a damaged line gives no arrangement, and the lines after it are
   // read. What was left unread goes to the list's DanoLeitura.
   virtual bool LeArranjos() = 0;
   // Why the last GravaArranjos failed, in Portuguese; "" when no reason is known.
   virtual std::string MotivoFalhaGravacao() const { return {}; }
};
