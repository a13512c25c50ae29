// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter's case, free of widgets: what the student typed and chose
// (the origin's texts, the sections switched on, the display forms and the
// two component systems), the converter that computes from it, the
// destination's texts a conversion writes, and the study-case record, which
// the case writes and reads itself. The window only moves the texts and the
// choices to and from its controls.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "RegistroCaso.h"
#include "TConversor.h"

class TCasoConversao {
public:
   // The texts of one side: the sequence's three pairs, then the matrix's
   // nine row by row, each pair's two parts side by side.
   static constexpr int NumTextos = 24;
   using Textos = std::array<std::string, NumTextos>;
   // Where the matrix's texts begin: the sequence's lie before.
   static constexpr int InicioMatriz = 6;
   static constexpr int PosSeq(int k) { return 2 * k; }
   static constexpr int PosMat(int i, int j) { return InicioMatriz + 6 * i + 2 * j; }

   TCasoConversao() = default;
   TCasoConversao(const TCasoConversao&) = delete;
   TCasoConversao& operator=(const TCasoConversao&) = delete;

   // ---- the student's input --------------------------------------------------------
   bool sequencia = true;
   bool matriz = false;
   // A display form or a system outside those the converter knows is kept
   // as it is: a form but polar reads and writes rectangular parts, a system
   // outside the three converts nothing.
   int32_t formaSeqD = TConversor::Polar;
   int32_t formaSeqR = TConversor::Polar;
   int32_t formaMatD = TConversor::Retangular;
   int32_t formaMatR = TConversor::Retangular;
   int32_t compD = TConversor::Fase;
   int32_t compR = TConversor::Simetricas;
   Textos origem;

   // ---- what it computes --------------------------------------------------------------
   // The destination's texts of the sections the last conversions ran on.
   Textos destino;
   TConversor& Conversor() { return conversor; }
   const TConversor& Conversor() const { return conversor; }

   // The sections switched on: their origin texts read in their display
   // forms, converted from compD to compR, and written into destino in the
   // destination's forms. The texts of a section switched off stay as they were.
   // A conversion any of whose results would not show whole in its edit, in
   // the destination's form (a typed 1e300), is refused: the case, texts and
   // values, stays as it was, and the answer is the message that says so,
   // naming the value and what an edit shows. "" when converted.
   [[nodiscard]] std::string Converte();

   // ---- the study-case record --------------------------------------------------------
   // Every origin text goes into the converter, whatever the section switches
   // say: a section switched off is saved with the texts its edits hold, and
   // the converter keeps what was saved. Answers the whole record.
   TRegistroCaso GravaRegistro();
   // Takes a record of the converter: the switches and the choices as the
   // record holds them, the origin values of the sections switched on into
   // the converter and, as texts in the record's display forms, into origem;
   // every other text is emptied, the destination waits for a conversion.
   // A record DadosArquivoMod04 refuses (short, a value that is no finite
   // number, one that would not show whole in the edits as it stands or
   // once converted) is refused, and the case stays as it was.
   bool LeRegistro(const TRegistroCaso& registro);

private:
   // The origin texts of a section into a converter's origin.
   void LeSequencia(TConversor& c) const;
   void LeMatriz(TConversor& c) const;
   // Why the conversion cannot be shown, tried on a converter of its own; ""
   // when every result shows whole.
   std::string Recusa() const;
   void EscreveTextos(Textos& textos, int pos, TConversor::Complexo valor, int forma) const;

   TConversor conversor;
};
