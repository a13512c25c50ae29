// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The study-case file protocol shared by every window that saves its input
// data: the dialogs with their filter and initial folder, the blank-filled
// record with the module and exercise numbers first, the whole-record read
// and write, and the four messages. It knows nothing of the record's fields:
// the window fills and reads them through the record's table
// (TabelaRegistro.h).
//
//    TProtocoloCaso protocolo(infoset, 4, 1, "/Estudos/Conversao", 232);
//    // saving
//    std::string path = protocolo.EscolheArquivoSalvar(this);
//    if (!path.empty()) {
//       TRegistroCaso reg = protocolo.NovoRegistro();
//       GravaCampos<Campos>(reg, valor);
//       protocolo.AvisaGravacao(protocolo.Grava(reg, path), protocolo.MotivoFalhaGravacao());
//    }
//    // reading
//    path = protocolo.EscolheArquivoAbrir(this);
//    TRegistroCaso lido = protocolo.NovoRegistro();
//    switch (protocolo.Le(path, lido)) { ... }
//    // or, the dialogs, outcomes and messages together
//    protocolo.SalvaArquivo(this, [this](const std::string& p) { return Salva(p); });
//    if (protocolo.AbreArquivo(this, [this](const std::string& p) {
//           return protocolo.LeArquivo(p, [this](const TRegistroCaso& r) { return Aplica(r); });
//        }))
//       MostraCaso();

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Forms.h"
#include "Funcao.h"
#include "RegistroCaso.h"

class VTInfoset;

class TProtocoloCaso {
public:
   static inline const std::string MsgErroLeitura = "Erro na leitura do caso de estudo.";
   static inline const std::string MsgOutroModulo =
       "O arquivo selecionado não corresponde a este módulo/submódulo.";
   static inline const std::string MsgGravado = "O caso de estudo foi salvo corretamente.";
   static inline const std::string MsgErroGravacao = "Erro na gravação do caso de estudo.";
   static inline const std::string Filtro =
       "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*";
   static inline const std::string ExtensaoPadrao = ".dat";

   // What a read found in the file.
   enum class TLeitura {
      Erro,         // not opened, or shorter than the record
      OutroModulo,  // a record of another module or exercise: nothing taken from it
      Ok            // the record's bytes are in the caller's record
   };

   // pastaCaso is relative to the base directory and begins with "/"
   // ("/Estudos/TrifasicosEquil/YVV"); the infoset may be null (base "").
   TProtocoloCaso(VTInfoset* infoset, int32_t numModulo, int32_t numSubmodulo,
                  std::string pastaCaso, size_t tamanhoRegistro);

   int32_t NumModulo() const { return numModulo_; }
   int32_t NumSubmodulo() const { return numSubmodulo_; }
   size_t TamanhoRegistro() const { return tamanho_; }

   // The folder the student's cases of this window go to: the info set's
   // folder for study cases (the base directory, or the documents folder of
   // an install) followed by the case folder.
   std::string PastaCasoCompleta() const;

   // Initial folders of the two dialogs, as the next dialog will propose them
   // ("" until a dialog has run).
   const std::string& PastaInicialSalvar() const { return pastaSalvar_; }
   const std::string& PastaInicialAbrir() const { return pastaAbrir_; }

   // Run the file dialogs (through the function library's seams). The save
   // dialog's folder is set, while empty, to the folder kept from an earlier
   // run, else the case folder; the open dialog's, while empty, is copied
   // from the save dialog's, else set in the same way. A file chosen in
   // either dialog makes its folder the one both dialogs of this protocol
   // (of its window) propose next, in this run and the next ones (kept in
   // the user's settings through the info set): the student goes on where
   // the last case was opened or saved. A folder that is gone by then gives
   // the case folder, which is made when missing (a case folder that cannot
   // be made gives the nearest folder above it that is there). Answer the
   // chosen path, or "" when the user cancelled.
   std::string EscolheArquivoSalvar(TForm* janela);
   std::string EscolheArquivoAbrir(TForm* janela);

   // A record of the protocol's size, all blanks, with the two numbers written.
   TRegistroCaso NovoRegistro() const;

   // Writes the whole record through a temporary file renamed over the
   // target, so a failed write leaves a file that was there untouched. The
   // reason of a failure stays in MotivoFalhaGravacao until the next save.
   bool Grava(const TRegistroCaso& registro, const std::string& path) const;
   // Why the last Grava failed, in Portuguese; "" after a save that worked
   // or that failed for no reason the file system gave.
   const std::string& MotivoFalhaGravacao() const { return motivoFalha_; }

   // Reads the record's size into registro (resized to the protocol's size).
   // On Erro and OutroModulo the caller keeps its case unchanged. Only a
   // regular file is read, at once: a FIFO, a device or a folder is an Erro
   // whose reason stays in MotivoFalhaLeitura until the next read.
   TLeitura Le(const std::string& path, TRegistroCaso& registro) const;
   // Why the last Le could not read a file that is there, in Portuguese ("a
   // pasta", "não é um arquivo comum", no permission...); "" after a read
   // that worked, of a file that is missing or merely too short.
   const std::string& MotivoFalhaLeitura() const { return motivoLeitura_; }

   // Reads the file and hands a record of this exercise to aplica, which
   // answers false to refuse it. False when the file cannot be read as a
   // record or aplica refused it (the caller shows the read error); a record
   // of another module shows the mismatch message here and answers true, with
   // nothing taken from it.
   bool LeArquivo(const std::string& path,
                  const std::function<bool(const TRegistroCaso&)>& aplica) const;

   // The open dialog, then le on the chosen path (the window's reading, as a
   // rule through LeArquivo), with the read error when le answers false,
   // followed by the reason of a failure of this protocol's Le within le.
   // True when the window should bring its screen up to date (le answered
   // true); false when the user cancelled or the read failed.
   bool AbreArquivo(TForm* janela, const std::function<bool(const std::string&)>& le);

   // The save dialog, then salva on the chosen path, with the message of how
   // it went; a failure of this protocol's Grava within salva adds its
   // reason. False when the user cancelled.
   bool SalvaArquivo(TForm* janela, const std::function<bool(const std::string&)>& salva);

   // The messages of a save and of a read. A failed save's message is
   // followed by its reason, when there is one ("\n\nMotivo: ..."). AvisaLeitura
   // shows the mismatch message for OutroModulo and the read error for Erro
   // (followed by its reason, when there is one); nothing for Ok.
   static void AvisaGravacao(bool gravou, const std::string& motivo = "");
   static void AvisaLeitura(TLeitura leitura, const std::string& motivo = "");

   // Reads a double field; false when the stored value is not finite, so that
   // a damaged record is refused before any of it reaches the case data.
   static bool LeDoubleFinito(const TRegistroCaso& registro, size_t offset, double& valor);

private:
   VTInfoset* infoset_;
   int32_t numModulo_;
   int32_t numSubmodulo_;
   std::string pastaCaso_;
   size_t tamanho_;
   std::string pastaSalvar_;
   std::string pastaAbrir_;
   mutable std::string motivoFalha_;    // of the last Grava, which is const to its callers
   mutable std::string motivoLeitura_;  // of the last Le, likewise

   // The folder of a chosen file becomes both dialogs' next folder.
   void LembraPasta(const std::string& path);
   // The folder a dialog opens in: proposta when it is there, else the
   // folder kept from an earlier run, else the case folder.
   std::string PastaParaDialogo(const std::string& proposta) const;
   // What both dialogs need besides their folder: the filter, the side
   // panel's places.
   DialogoArquivo Dialogo(TForm* janela, const std::string& pasta) const;
};
