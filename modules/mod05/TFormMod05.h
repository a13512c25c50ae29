// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Module 5's window. As the module window it is created at start-up and lends
// its menu item "Trifásicos Deseq.     " to the main menu; as the working
// window, shown without blocking from that item, it holds the generator, the
// network built section by section from the conductor arrangements, the load
// and the wattmeters, solves the network (TRedeTrifasica) and shows the
// results modally, and saves and reads its study-case file.

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Forms.h"
#include "Nucleo.h"
#include "TLigacaoWattimetros.h"
#include "TProtocoloCaso.h"

class QButtonGroup;
class QLineEdit;
class TFormResultados;
class TRedeTrifasica;
class VTApl;
class VTArranjos;
class VTInfoset;
struct TTextosRede;
struct strTensoesCorrentes;

namespace Ui {
class TFormMod05;
}

class TFormMod05 : public QWidget {
   Q_OBJECT

public:
   static constexpr int NumEditsTrecho = 18;
   static inline const std::string MsgSemTrecho =
       "Atenção - não foi inserido nenhum trecho na rede";
   static const std::string MsgLimiteTrechos;  // names TRedeTrifasica::MaxTrechos
   // Said after the arrangement chosen, once its values fill the section.
   static inline const std::string MsgMatrizPreenchida = "matriz do trecho preenchida";
   // Said to the screen reader once the results window shows.
   static inline const std::string MsgResultadosProntos =
       "Rede calculada: resultados na janela de resultados";
   static inline const std::string MsgSemSolucao =
       "Não foi possível resolver a rede com estes dados: o sistema de equações não tem "
       "solução (verifique as impedâncias da carga e da rede).";

   // menu may be null: the window then has no menu item.
   TFormMod05(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormMod05() override;

   // The defaults of a new network: generator 13.8 kV line voltage at 0°,
   // isolated star, no section. The load edits keep their texts.
   void IniciaDados();
   // Refills the arrangement drop-down from the shared list, sorted by
   // name, with nothing selected.
   void IniciaComboBoxArranjo();
   void InsereTrechoAtual();
   void ReiniciaTrechoAtual();
   void ReiniciaRede();
   void AtualizaComponentesPelaLigacaoCarga();
   void AtualizaComponentesWattimetros();
   // The current-coil phase of wattmeter k (0 to 2) as the controls show it; -1 otherwise.
   int32_t FaseBobinaCorrente(int k) const;

   // The study-case file; see the .cpp for what each answer means.
   bool LeArquivo(const std::string& path);
   bool SalvaArquivo(const std::string& path);

   TRedeTrifasica& PM_GetRede() { return *rede; }
   TFormResultados* PM_GetFormResultados() const;
   TProtocoloCaso& PM_GetProtocolo() { return protocolo; }

public slots:
   void ActionBDMatZExecute();
   void ActionCalcularRede3FExecute();
   void ActionCloseExecute();
   void ActionLerArquivoExecute();
   void ActionSalvarArquivoExecute();
   void ActionCalcularRedeExecute();
   void RadioGroupLigCargaClick();
   void ComboBoxCorrW1Change(int indice);
   void ComboBoxCorrW2Change(int indice);
   void ComboBoxArranjoChange(int indice);
   void ButtonInserirTrechoAtualClick();
   void ButtonReiniciarTrechoAtualClick();
   void ButtonReiniciarRedeClick();

private:
   // Opens the arrangement-database editor modally; the drop-down is refilled afterwards.
   void AbreEditorArranjos();
   void MontaEditsTrecho();
   void NomeiaValores();
   void NomeiaCarga();
   void AjustaLarguras();
   TLigacaoCarga LigacaoNaTela() const;
   // The load's edits, in the order of TTextosRede::carga.
   std::array<std::array<QLineEdit*, 2>, 4> EditsCarga() const;
   void LeDadosDaTela();
   // The generator and the load as the network holds them.
   void MostraTextos(const TTextosRede& textos);
   // Every control from the network, after a record was read.
   void MostraRede();
   void ExibeResultados();

   std::unique_ptr<Ui::TFormMod05> ui;
   const int32_t NumModulo = 5;
   const int32_t NumSubmodulo = 1;
   const int32_t dimensao = 3;
   int32_t numEditsTrecho = 0;
   VTApl* objApl = nullptr;
   VTArranjos* arranjos = nullptr;
   VTInfoset* infoset = nullptr;
   const std::string pastaEstudos;
   std::unique_ptr<TRedeTrifasica> rede;
   std::array<QLineEdit*, NumEditsTrecho> editsTrecho{};
   QButtonGroup* grupoLigacao = nullptr;  // child of this window
   TProtocoloCaso protocolo;
   // Made on the first calculation. Its one owner is its Qt parent, this
   // window's owner (the main window), so that it is modal to the main window
   // only; this window only looks at it: should the window be freed first,
   // the pointer reads null and the next calculation makes another.
   QPointer<TFormResultados> formResultados;
   std::unique_ptr<strTensoesCorrentes> resultados;
   // The coils before the student's last choice of a coil's phase, and that
   // choice, for what is said of it (TLigacaoWattimetros::EfeitoDaEscolha).
   TLigacaoWattimetros wattimetrosAntes;
   int bobinaEscolhida = -1;
   int32_t faseEscolhida = -1;
};
