// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormValoresBaseImpedancias.h"

#include "Funcao.h"
#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormValoresBaseImpedancias.h"

namespace {

// Starts from module 3's shared settings and overrides only this exercise's own: module and
// submodule numbers, window title, the "/VBZ" subfolder of the studies folder and the record size
// the file protocol reads and writes.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numModulo = TCasoValoresBaseImpedancias::NumModulo;
   c.numSubmodulo = TCasoValoresBaseImpedancias::NumSubmodulo;
   c.titulo = "Valores de base e cálculo de impedâncias";
   c.subPasta = "/VBZ";
   c.tamanhoRegistro = TCasoValoresBaseImpedancias::TamanhoRegistro;
   return c;
}

}  // namespace

TFormValoresBaseImpedancias::TFormValoresBaseImpedancias(TComponent* owner, VTApl* apl,
                                                         const std::string& pastaEstudos,
                                                         TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormValoresBaseImpedancias>()) {
   setObjectName(QStringLiteral("FormValoresBaseImpedancias"));
   // The Designer edits are built inside AreaCaso here, and every ui-> pointer used below is only
   // usable after this call.
   ui->setupUi(AreaCaso());
   // The pair order fixes each row's index. Rows 0 to 5 are the base voltages of generator, T1
   // primary, T1 secondary, line, T2 primary and T2 secondary. Rows 6 to 11 are the same points'
   // reactance in ohms, and rows 12 to 17 the reactance in per unit. Each pair is the student's
   // edit, then the computed one. Reordering pairs would put valorCalculado values beside the
   // wrong labels.
   InsereLinhasLargas(std::array<TEditsLinha, TCasoValoresBaseImpedancias::numLinhas>{{
                          {ui->EditUGerVbase, ui->EditCGerVbase},
                          {ui->EditUT1PriVbase, ui->EditCT1PriVbase},
                          {ui->EditUT1SecVbase, ui->EditCT1SecVbase},
                          {ui->EditULinhaVbase, ui->EditCLinhaVbase},
                          {ui->EditUT2PriVbase, ui->EditCT2PriVbase},
                          {ui->EditUT2SecVbase, ui->EditCT2SecVbase},
                          {ui->EditUGerReatOhm, ui->EditCGerReatOhm},
                          {ui->EditUT1PriReatOhm, ui->EditCT1PriReatOhm},
                          {ui->EditUT1SecReatOhm, ui->EditCT1SecReatOhm},
                          {ui->EditULinhaReatOhm, ui->EditCLinhaReatOhm},
                          {ui->EditUT2PriReatOhm, ui->EditCT2PriReatOhm},
                          {ui->EditUT2SecReatOhm, ui->EditCT2SecReatOhm},
                          {ui->EditUGerReatPu, ui->EditCGerReatPu},
                          {ui->EditUT1PriReatPu, ui->EditCT1PriReatPu},
                          {ui->EditUT1SecReatPu, ui->EditCT1SecReatPu},
                          {ui->EditULinhaReatPu, ui->EditCLinhaReatPu},
                          {ui->EditUT2PriReatPu, ui->EditCT2PriReatPu},
                          {ui->EditUT2SecReatPu, ui->EditCT2SecReatPu},
                      }},
                      TCasoValoresBaseImpedancias::LinhasExibidas());
   // Each data edit gets the display format of its quantity, the same format PreencheDados later
   // writes it with.
   for (QLineEdit* e :
        {ui->EditGerSnom, ui->EditT1Snom, ui->EditLinhaSnom, ui->EditT2Snom, ui->EditSbase})
      AjustaEditValor(e, g_fmt_snom_mva);
   for (QLineEdit* e : {ui->EditGerVnom, ui->EditT1Vnom1, ui->EditT1Vnom2, ui->EditLinhaVnom,
                        ui->EditT2Vnom1, ui->EditT2Vnom2})
      AjustaEditValor(e, g_fmt_tensao_kv);
   for (QLineEdit* e : {ui->EditGerReat, ui->EditT1Reat, ui->EditLinhaReat, ui->EditT2Reat})
      AjustaEditValor(e, g_fmt_imped_pu);
   // Called last, once every row and edit format is in place.
   ConcluiMontagem();
}

TFormValoresBaseImpedancias::~TFormValoresBaseImpedancias() = default;

// Fills valorCalculado with every answer and passes the whole vector to the frame as the computed
// column.
void TFormValoresBaseImpedancias::CalculaCaso() {
   caso.CalculaRespostas();
   DefineCalculados(caso.valorCalculado);
}

void TFormValoresBaseImpedancias::PreencheDados() {
   Mostra(ui->EditGerSnom, g_fmt_snom_mva, caso.GerSnom);
   Mostra(ui->EditGerVnom, g_fmt_tensao_kv, caso.GerVnom);
   Mostra(ui->EditGerReat, g_fmt_imped_pu, caso.GerReat);
   Mostra(ui->EditT1Snom, g_fmt_snom_mva, caso.T1Snom);
   Mostra(ui->EditT1Vnom1, g_fmt_tensao_kv, caso.T1Vnom1);
   Mostra(ui->EditT1Vnom2, g_fmt_tensao_kv, caso.T1Vnom2);
   Mostra(ui->EditT1Reat, g_fmt_imped_pu, caso.T1Reat);
   Mostra(ui->EditLinhaSnom, g_fmt_snom_mva, caso.LinhaSnom);
   Mostra(ui->EditLinhaVnom, g_fmt_tensao_kv, caso.LinhaVnom);
   Mostra(ui->EditLinhaReat, g_fmt_imped_pu, caso.LinhaReat);
   Mostra(ui->EditT2Snom, g_fmt_snom_mva, caso.T2Snom);
   Mostra(ui->EditT2Vnom1, g_fmt_tensao_kv, caso.T2Vnom1);
   Mostra(ui->EditT2Vnom2, g_fmt_tensao_kv, caso.T2Vnom2);
   Mostra(ui->EditT2Reat, g_fmt_imped_pu, caso.T2Reat);
   Mostra(ui->EditSbase, g_fmt_snom_mva, caso.Sbase);
}

void TFormValoresBaseImpedancias::PreencheFornecidos() {
   // Without a valid fixed point, no row is marked as given.
   if (!TCasoValoresBaseImpedancias::PontoValido(caso.PontoFixo))
      return;
   // The fixed point's number is used directly as the row index. Its text is taken from
   // valorCalculado in kV format, so that vector must already hold this case's answers.
   const int linha = caso.PontoFixo;
   MarcaFornecida(linha,
                  TextoValor(g_fmt_tensao_kv, caso.valorCalculado[static_cast<size_t>(linha)]));
}
