// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Module 4: the converter of sequences and 3x3 matrices between phase,
// symmetrical and Clarke components. The window is the module window too:
// its menu item goes into the main menu and shows it without blocking.

#include <QPointer>
#include <QWidget>
#include <array>
#include <complex>
#include <cstdint>
#include <memory>
#include <string>

#include "Forms.h"
#include "TCasoConversao.h"
#include "TConversor.h"
#include "TProtocoloCaso.h"

class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class TRadioGroup;
class VTApl;
class VTFasores;
class VTInfoset;

namespace Ui {
class TFormMod04;
}

class TFormMod04 : public QWidget {
   Q_OBJECT

public:
   static constexpr int NumEdits = TCasoConversao::NumTextos;
   // Where a conversion put its results, shown in the window and said to the
   // screen reader: with the sequence, the phasor diagram opens too.
   static inline const std::string MsgResultadoSequencia =
       "Resultados em Componentes de destino e no diagrama fasorial";
   static inline const std::string MsgResultado = "Resultados em Componentes de destino";

   // menu may be null: the window then has no menu item.
   TFormMod04(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormMod04() override;

   // The study-case file of the origin side; see the .cpp for the rules.
   bool GravaArquivo(const std::string& path);
   bool LeArquivo(const std::string& path);

   TCasoConversao& PM_GetCaso() { return caso; }
   TConversor& PM_GetConversor() { return caso.Conversor(); }
   QWidget* PM_GetFormFasor() const { return formFasor; }
   TProtocoloCaso& PM_GetProtocolo() { return protocolo; }

public slots:
   void ActionFornecerDadosExecute();
   void ActionConverterExecute();
   void ActionLimparCamposExecute();
   void ActionCopiaMatrizDestinoNaOrigemExecute();
   void ActionAtualizaHabilitacaoControlesExecute();
   void ActionAtualizaRGResultadosExecute();
   void ActionAtualizaRGDadosExecute();
   void ActionCloseExecute();
   void ActionLerArquivoExecute();
   void ActionSalvarArquivoExecute();

protected:
   // Closing only hides the window, with all its data; the phasor window goes too.
   void closeEvent(QCloseEvent* event) override;

private:
   void Posiciona();
   void DimensionaValores();
   void MontaVetoresEdit();
   void CriaGruposRadio();
   void IniciaDados();
   void AtualizaLabelsComponentes();
   // The headings of every pair, in the display form its group chooses.
   void AtualizaCabecalhosPares();
   // Every value's accessible name, from the headings it stands under.
   void AtualizaNomesAcessiveis();
   // The switches, the choices and the origin's texts into the case.
   void TomaEntrada();
   // The case's texts of the sequence or of the matrix into those edits.
   void MostraTextos(const std::array<QLineEdit*, NumEdits>& edits,
                     const TCasoConversao::Textos& textos, bool matriz);
   // The case just read: its switches, choices and origin texts.
   void MostraCaso();
   void DesenhaFasores();
   void LimpaTEdit();
   // The line of the results: shown with a text, hidden without one.
   void MostraResultado(const std::string& texto);
   void CopiaMatrizDestinoNaOrigem();
   static int PosSeq(int k) { return TCasoConversao::PosSeq(k); }
   static int PosMat(int i, int j) { return TCasoConversao::PosMat(i, j); }

   std::unique_ptr<Ui::TFormMod04> ui;
   const int32_t NumModulo;
   const int32_t NumSubmodulo;
   VTApl* objApl;
   VTInfoset* infoset;
   VTFasores* objFasores;
   QPointer<TForm> formFasor;  // a child of this window, freed with it
   const std::string pastaEstudos;
   std::array<QLineEdit*, NumEdits> editOrigem{};
   std::array<QLineEdit*, NumEdits> editDestino{};
   std::complex<double> vetFasores[4] = {};
   TCasoConversao caso;
   TProtocoloCaso protocolo;
   TRadioGroup* rgCompD = nullptr;
   TRadioGroup* rgCompR = nullptr;
   TRadioGroup* rgSeqD = nullptr;
   TRadioGroup* rgSeqR = nullptr;
   TRadioGroup* rgMatD = nullptr;
   TRadioGroup* rgMatR = nullptr;
   // The line that tells where the last conversion put its results, at the
   // tool bar's far end; the bar owns both.
   QLabel* labelResultado = nullptr;
   QAction* acaoResultado = nullptr;
};
