// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conductor-arrangement database: "Arranjo.csv" in the base directory's
// "Dat" folder, read into and written from the registry's arrangement list.

#include <string>
#include <vector>

#include "Classes.h"

class VTBDado : public TObject {
   QV_CLASSE(VTBDado, TObject)

public:
   // What one arrangement may hold so that its line always fits in the file,
   // whatever its other fields hold: each of the five texts at most
   // maxCaracteresTexto characters (of up to 4 bytes each in UTF-8), without
   // the field separator ';' or any control character (a line end would cut
   // the line in two, a NUL byte would make it unreadable), and without
   // blanks at either end (the reading drops them); each matrix value at
   // most maxAlgarismosInteiros digits before the decimal point.
   static constexpr int maxCaracteresTexto = 80;
   static constexpr int maxAlgarismosInteiros = 9;

   // What another program did to the file since the list last read or wrote
   // it, as the last GravaArranjos found.
   enum class TMudancaExterna {
      Nenhuma,
      Gravado,  // the file now holds other bytes (changed, replaced or created)
      Removido  // the file is gone
   };

   ~VTBDado() noexcept(false) override {}

   // Writes the whole arrangement list; the file that was there survives any
   // failure. When the list was not read whole (VTArranjos::DanoLeitura), the
   // file's bytes are first kept in a copy beside it, "Arranjo-danificado.csv"
   // (or "Arranjo-danificado-2.csv" and on, never over an earlier copy); no
   // copy, no write. When another program changed the file since the list
   // last read or wrote it (VTArranjos::VersaoArquivo), nothing is written and
   // nothing shown: the answer is false and MudancaExterna says what changed.
   // The check and the write are one step against every other save of the
   // same database, in this process or another.
   virtual bool GravaArranjos() = 0;
   // The same, writing over another program's change: its version is first
   // kept in a copy beside the file, "Arranjo-outra-versao.csv" (or
   // "Arranjo-outra-versao-2.csv" and on); no copy, no write. When this
   // object's GravaArranjos already kept that same version (the copy of a
   // damaged list's file), that copy stands for it.
   virtual bool GravaArranjosPorCima() { return GravaArranjos(); }
   // Appends the file's arrangements to the list; true when the file was read
   // whole. Reports itself, once, a missing, unreadable or empty file, a file
   // that is no regular file (a folder, a FIFO, a device: refused at once), a
   // file without arrangements, and the first damaged line with what is wrong
   // there: a damaged line gives no arrangement, and the lines after it are
   // read. What was left unread goes to the list's DanoLeitura, what the file
   // held to its VersaoArquivo.
   virtual bool LeArranjos() = 0;
   // Why the last GravaArranjos failed, in Portuguese; "" when no reason is known.
   virtual std::string MotivoFalhaGravacao() const { return {}; }
   virtual TMudancaExterna MudancaExterna() const { return TMudancaExterna::Nenhuma; }
   // The name of the copy of another program's version that the last save
   // made ("Arranjo-outra-versao.csv"); "" when it made none.
   virtual std::string CopiaOutraVersao() const { return {}; }
   // What the calls so far have to tell the student (a missing, empty or
   // damaged file, no folder to save into), oldest first, for the caller to
   // show; asking empties the list. The database itself shows nothing: an
   // object made with a function for its messages hands each one to it, as
   // it arises, instead of keeping it here.
   virtual std::vector<std::string> AvisosPendentes() { return {}; }
};
