// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormChoqueBases.h"

#include <QCheckBox>

#include "Funcao.h"
#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormChoqueBases.h"

namespace {

// Starts from the module's shared settings and takes the numbering and record size from the case
// class, so the frame reads and writes records of exactly TCasoChoqueBases::TamanhoRegistro bytes
// and files them under its own subfolder.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numModulo = TCasoChoqueBases::NumModulo;
   c.numSubmodulo = TCasoChoqueBases::NumSubmodulo;
   c.titulo = "Transformadores em paralelo com choque de bases";
   c.subPasta = "/TPC";
   c.tamanhoRegistro = TCasoChoqueBases::TamanhoRegistro;
   return c;
}

}  // namespace

// The order matters: the designer edits must exist in AreaCaso before rows are inserted, and
// ConcluiMontagem comes last because it evens out each grid's column widths from the sizes set on
// the lines in between.
TFormChoqueBases::TFormChoqueBases(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormChoqueBases>()) {
   setObjectName(QStringLiteral("FormChoqueBases"));
   ui->setupUi(AreaCaso());
   // The pairs must follow the case's row order, because DefineCalculados fills row i from
   // valorCalculado[i]; both arrays are sized by numLinhas, so the template's N ties them together
   // at compile time.
   InsereLinhasLargas(std::array<TEditsLinha, TCasoChoqueBases::numLinhas>{{
                          {ui->EditUVabSecMod, ui->EditCVabSecMod},
                          {ui->EditUVabSecFas, ui->EditCVabSecFas},
                          {ui->EditUIaT1Mod, ui->EditCIaT1Mod},
                          {ui->EditUIaT1Fas, ui->EditCIaT1Fas},
                          {ui->EditUIaGerMod, ui->EditCIaGerMod},
                          {ui->EditUIaGerFas, ui->EditCIaGerFas},
                          {ui->EditUPT1, ui->EditCPT1},
                          {ui->EditUQT1, ui->EditCQT1},
                          {ui->EditUST1, ui->EditCST1},
                          {ui->EditUPT2, ui->EditCPT2},
                          {ui->EditUQT2, ui->EditCQT2},
                          {ui->EditUST2, ui->EditCST2},
                          {ui->EditUPcarga, ui->EditCPcarga},
                          {ui->EditUQcarga, ui->EditCQcarga},
                          {ui->EditUScarga, ui->EditCScarga},
                      }},
                      TCasoChoqueBases::LinhasExibidas());
   // Each case-data edit is sized by the same format that PreencheDados later uses to show its
   // value, so every value drawn fits.
   for (QLineEdit* e : {ui->EditSnomT1, ui->EditSnomT2})
      AjustaEditValor(e, g_fmt_snom_mva);
   for (QLineEdit* e : {ui->EditVnomPriT1, ui->EditVnomSecT1, ui->EditVnomPriT2, ui->EditVnomSecT2})
      AjustaEditValor(e, g_fmt_tensao_kv);
   for (QLineEdit* e : {ui->EditResistT1, ui->EditReatT1, ui->EditResistT2, ui->EditReatT2})
      AjustaEditValor(e, g_fmt_imped_pu);
   for (QLineEdit* e : {ui->EditPcarga, ui->EditQcarga})
      AjustaEditValor(e, g_fmt_pot_carga_mva);
   AjustaEditsVabAplicada(ui->EditVABAplicMod, ui->EditVABAplicFas);
   AjustaEditValor(ui->EditVanSecMod, TCasoChoqueBases::FormatoVanSec);
   AjustaEditSequencia(ui->EditSequencia);
   // The winding edit always shows this fixed word (PreencheDados writes it), so it is sized for
   // that text rather than a number format.
   AjustaEditTexto(ui->EditEnrolVaplic, "primário");
   // Hidden load rows keep their place, so the window keeps its size.
   for (QWidget* w : std::initializer_list<QWidget*>{ui->LabelCarga, ui->EditPcarga, ui->EditQcarga,
                                                     ui->PanelResultadosCarga}) {
      QSizePolicy p = w->sizePolicy();
      p.setRetainSizeWhenHidden(true);
      w->setSizePolicy(p);
   }
   // QCheckBox::clicked fires only on a user click, not on setChecked, so the unchecked start
   // below does not reach the slot and AtualizaExibicaoCarga is called by hand.
   connect(ui->CheckBoxCarga, &QCheckBox::clicked, this, &TFormChoqueBases::CheckBoxCargaClick);
   ui->CheckBoxCarga->setChecked(false);
   AtualizaExibicaoCarga();
   ConcluiMontagem();
}

TFormChoqueBases::~TFormChoqueBases() = default;

void TFormChoqueBases::AtualizaExibicaoCarga() {
   // Only visibility changes: the load rows keep their values and their place in the row table
   // whatever the box says.
   const bool visivel = ui->CheckBoxCarga->isChecked();
   for (QWidget* w : std::initializer_list<QWidget*>{ui->LabelCarga, ui->EditPcarga, ui->EditQcarga,
                                                     ui->PanelResultadosCarga})
      w->setVisible(visivel);
}

void TFormChoqueBases::CheckBoxCargaClick() {
   AtualizaExibicaoCarga();
}

// CalculaRespostas must run first, since the phase sequence, the table of rows and VanSecMod are
// all derived there; the sequence is copied into the frame's seqFase before the rows are filled.
void TFormChoqueBases::CalculaCaso() {
   caso.CalculaRespostas();
   seqFase = caso.seqFase;
   DefineCalculados(caso.valorCalculado);
   Mostra(ui->EditVanSecMod, TCasoChoqueBases::FormatoVanSec, caso.VanSecMod);
}

// The load's P and Q are filled even while the check box hides them, so ticking it shows them at
// once.
void TFormChoqueBases::PreencheDados() {
   Mostra(ui->EditSnomT1, g_fmt_snom_mva, caso.SnomT1);
   Mostra(ui->EditVnomPriT1, g_fmt_tensao_kv, caso.VnomPriT1);
   Mostra(ui->EditVnomSecT1, g_fmt_tensao_kv, caso.VnomSecT1);
   Mostra(ui->EditResistT1, g_fmt_imped_pu, caso.ResistT1);
   Mostra(ui->EditReatT1, g_fmt_imped_pu, caso.ReatT1);
   Mostra(ui->EditSnomT2, g_fmt_snom_mva, caso.SnomT2);
   Mostra(ui->EditVnomPriT2, g_fmt_tensao_kv, caso.VnomPriT2);
   Mostra(ui->EditVnomSecT2, g_fmt_tensao_kv, caso.VnomSecT2);
   Mostra(ui->EditResistT2, g_fmt_imped_pu, caso.ResistT2);
   Mostra(ui->EditReatT2, g_fmt_imped_pu, caso.ReatT2);
   MostraSequencia(ui->EditSequencia, caso.seqFase);
   ui->EditEnrolVaplic->setText(QString::fromUtf8("primário"));
   MostraVabAplicada(ui->EditVABAplicMod, ui->EditVABAplicFas, caso.VabAplic);
   Mostra(ui->EditPcarga, g_fmt_pot_carga_mva, caso.Pcarga);
   Mostra(ui->EditQcarga, g_fmt_pot_carga_mva, caso.Qcarga);
}
