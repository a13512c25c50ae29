// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTrafo3Carga.h"

#include "Funcao.h"
#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormTrafo3Carga.h"

namespace {

// Module defaults with this exercise's numbers and the "/T3" sub-folder; deslocTopo keeps the
// module default.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numModulo = TCasoTrafo3Carga::NumModulo;
   c.numSubmodulo = TCasoTrafo3Carga::NumSubmodulo;
   c.titulo = "Transformador trifásico de 3 enrolamentos em carga";
   c.subPasta = "/T3";
   c.tamanhoRegistro = TCasoTrafo3Carga::TamanhoRegistro;
   return c;
}

}  // namespace

TFormTrafo3Carga::TFormTrafo3Carga(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormTrafo3Carga>()) {
   setObjectName(QStringLiteral("FormTrafo3Carga"));
   ui->setupUi(AreaCaso());
   // Fifteen rows: base voltages of primary, secondary and tertiary (0 to 2), VAN modulus and
   // angle for each winding (3 to 8), then P (9 to 11) and Q (12 to 14) in winding order.
   InsereLinhasLargas(std::array<TEditsLinha, TCasoTrafo3Carga::numLinhas>{{
                          {ui->EditUVbasePri, ui->EditCVbasePri},
                          {ui->EditUVbaseSec, ui->EditCVbaseSec},
                          {ui->EditUVbaseTer, ui->EditCVbaseTer},
                          {ui->EditUVANPriMod, ui->EditCVANPriMod},
                          {ui->EditUVANPriFas, ui->EditCVANPriFas},
                          {ui->EditUVANSecMod, ui->EditCVANSecMod},
                          {ui->EditUVANSecFas, ui->EditCVANSecFas},
                          {ui->EditUVANTerMod, ui->EditCVANTerMod},
                          {ui->EditUVANTerFas, ui->EditCVANTerFas},
                          {ui->EditUPPri, ui->EditCPPri},
                          {ui->EditUPSec, ui->EditCPSec},
                          {ui->EditUPTer, ui->EditCPTer},
                          {ui->EditUQPri, ui->EditCQPri},
                          {ui->EditUQSec, ui->EditCQSec},
                          {ui->EditUQTer, ui->EditCQTer},
                      }},
                      TCasoTrafo3Carga::LinhasExibidas());
   // The given base voltage shares the kV format of the rated voltages.
   for (QLineEdit* e : {ui->EditVnomPri, ui->EditVnomSec, ui->EditVnomTer, ui->EditVbaseD})
      AjustaEditValor(e, g_fmt_tensao_kv);
   for (QLineEdit* e : {ui->EditSnomPri, ui->EditSnomSec, ui->EditSnomTer, ui->EditSbase})
      AjustaEditValor(e, g_fmt_snom_mva);
   for (QLineEdit* e : {ui->EditResistPri, ui->EditResistSec, ui->EditResistTer, ui->EditReatPri,
                        ui->EditReatSec, ui->EditReatTer})
      AjustaEditValor(e, g_fmt_imped_pu);
   // Load data exist only for the secondary and the tertiary; the primary is the supply side here.
   for (QLineEdit* e : {ui->EditPcargaSec, ui->EditQcargaSec, ui->EditPcargaTer, ui->EditQcargaTer})
      AjustaEditValor(e, g_fmt_pot_carga_mva);
   AjustaEditsVabAplicada(ui->EditVABAplicMod, ui->EditVABAplicFas);
   for (QLineEdit* e : {ui->EditLigPri, ui->EditLigSec, ui->EditLigTer})
      AjustaEditTexto(e, "Triângulo");
   // Both winding-name edits are set up with "primário", the only text PreencheDados writes into
   // them.
   for (QLineEdit* e : {ui->EditEnrolVbaseD, ui->EditEnrolVaplic})
      AjustaEditTexto(e, "primário");
   AjustaEditSequencia(ui->EditSequencia);
   ConcluiMontagem();
}

TFormTrafo3Carga::~TFormTrafo3Carga() = default;

void TFormTrafo3Carga::CalculaCaso() {
   caso.CalculaRespostas();
   // As in the two-winding load window, the sequence is copied after the answers are computed and
   // before the calculated values are handed over.
   seqFase = caso.seqFase;
   DefineCalculados(caso.valorCalculado);
}

void TFormTrafo3Carga::PreencheDados() {
   // The connections are written the same for every case: star, star, delta.
   ui->EditLigPri->setText(QStringLiteral("Estrela"));
   ui->EditLigSec->setText(QStringLiteral("Estrela"));
   ui->EditLigTer->setText(QString::fromUtf8("Triângulo"));
   Mostra(ui->EditVnomPri, g_fmt_tensao_kv, caso.VnomPri);
   Mostra(ui->EditVnomSec, g_fmt_tensao_kv, caso.VnomSec);
   Mostra(ui->EditVnomTer, g_fmt_tensao_kv, caso.VnomTer);
   Mostra(ui->EditSnomPri, g_fmt_snom_mva, caso.SnomPri);
   Mostra(ui->EditSnomSec, g_fmt_snom_mva, caso.SnomSec);
   Mostra(ui->EditSnomTer, g_fmt_snom_mva, caso.SnomTer);
   Mostra(ui->EditResistPri, g_fmt_imped_pu, caso.ResistPri);
   Mostra(ui->EditResistSec, g_fmt_imped_pu, caso.ResistSec);
   Mostra(ui->EditResistTer, g_fmt_imped_pu, caso.ResistTer);
   Mostra(ui->EditReatPri, g_fmt_imped_pu, caso.ReatPri);
   Mostra(ui->EditReatSec, g_fmt_imped_pu, caso.ReatSec);
   Mostra(ui->EditReatTer, g_fmt_imped_pu, caso.ReatTer);
   Mostra(ui->EditSbase, g_fmt_snom_mva, caso.Sbase);
   MostraSequencia(ui->EditSequencia, caso.seqFase);
   // Fixed texts: the case is always solved from the primary, whatever the
   // record's EnrolVbase and EnrolVaplic say.
   ui->EditEnrolVbaseD->setText(QString::fromUtf8("primário"));
   // The given base voltage is always the primary's, matching the fixed "primário" label above.
   Mostra(ui->EditVbaseD, g_fmt_tensao_kv, caso.VbasePri);
   Mostra(ui->EditPcargaSec, g_fmt_pot_carga_mva, caso.PcargaSec);
   Mostra(ui->EditQcargaSec, g_fmt_pot_carga_mva, caso.QcargaSec);
   Mostra(ui->EditPcargaTer, g_fmt_pot_carga_mva, caso.PcargaTer);
   Mostra(ui->EditQcargaTer, g_fmt_pot_carga_mva, caso.QcargaTer);
   ui->EditEnrolVaplic->setText(QString::fromUtf8("primário"));
   // The applied VAB appears only in the data panel; its rows are not marked as given, unlike in
   // the two-winding load window.
   MostraVabAplicada(ui->EditVABAplicMod, ui->EditVABAplicFas, caso.VabAplic);
}

void TFormTrafo3Carga::PreencheFornecidos() {
   // Row 0, the primary base voltage, is the only given row, and it holds the same VbasePri shown
   // in EditVbaseD.
   MarcaFornecida(0, TextoValor(g_fmt_tensao_kv, caso.VbasePri));
}
