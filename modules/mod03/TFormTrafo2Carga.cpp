#include "TFormTrafo2Carga.h"

#include "Funcao.h"
#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormTrafo2Carga.h"

namespace {

TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numSubmodulo = TCasoTrafo2Carga::NumSubmodulo;
   c.titulo = "Transformador trifásico de 2 enrolamentos em carga";
   c.subPasta = "/T2";
   c.tamanhoRegistro = TCasoTrafo2Carga::TamanhoRegistro;
   return c;
}

void Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TFormExercicio::TextoValor(formato, valor)));
}

QString Enrolamento(bool primario) {
   return QString::fromUtf8(primario ? "primário" : "secundário");
}

}  // namespace

TFormTrafo2Carga::TFormTrafo2Carga(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormExercicio(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormTrafo2Carga>()) {
   setObjectName(QStringLiteral("FormTrafo2Carga"));
   ui->setupUi(AreaCaso());
   struct Linha {
      QLineEdit* usuario;
      QLineEdit* calculo;
      const std::string& formato;
      double maisLargo;
   };
   // The widest values: a 225 MVA rating on a 0.22 kV secondary draws
   // thousands of kA, and a small rating on a large base gives tens of pu.
   const Linha linhas[] = {
       {ui->EditUVbaseR, ui->EditCVbaseR, g_fmt_tensao_kv, 888.888},
       {ui->EditUResist, ui->EditCResist, g_fmt_imped_pu, 888.88888},
       {ui->EditUReat, ui->EditCReat, g_fmt_imped_pu, 888.88888},
       {ui->EditUVANSecMod, ui->EditCVANSecMod, g_fmt_tensao_kv, 888.888},
       {ui->EditUVANSecFas, ui->EditCVANSecFas, g_fmt_angulo_grau, -888.88},
       {ui->EditUVABSecMod, ui->EditCVABSecMod, g_fmt_tensao_kv, 888.888},
       {ui->EditUVABSecFas, ui->EditCVABSecFas, g_fmt_angulo_grau, -888.88},
       {ui->EditUVANPriMod, ui->EditCVANPriMod, g_fmt_tensao_kv, 888.888},
       {ui->EditUVANPriFas, ui->EditCVANPriFas, g_fmt_angulo_grau, -888.88},
       {ui->EditUVABPriMod, ui->EditCVABPriMod, g_fmt_tensao_kv, 888.888},
       {ui->EditUVABPriFas, ui->EditCVABPriFas, g_fmt_angulo_grau, -888.88},
       {ui->EditUIASecMod, ui->EditCIASecMod, g_fmt_corrente_ka, 8888.88888},
       {ui->EditUIASecFas, ui->EditCIASecFas, g_fmt_angulo_grau, -888.88},
       {ui->EditUIAPriMod, ui->EditCIAPriMod, g_fmt_corrente_ka, 8888.88888},
       {ui->EditUIAPriFas, ui->EditCIAPriFas, g_fmt_angulo_grau, -888.88},
   };
   for (const Linha& l : linhas) {
      InsereLinhaValor(l.usuario, l.calculo, l.formato,
                       &l.formato == &g_fmt_angulo_grau ? TTipoValor::Angulo : TTipoValor::Valor);
      // Its cases hold values wider than the format's own width: both edits
      // are widened for the widest of them (the frame sized them for the format).
      for (QLineEdit* e : {l.usuario, l.calculo})
         AjustaEditTexto(e, DoubleToStr(l.formato, l.maisLargo, '.'));
   }
   AjustaEditValor(ui->EditSnom, g_fmt_snom_mva);
   AjustaEditValor(ui->EditSbase, g_fmt_snom_mva);
   for (QLineEdit* e : {ui->EditVnomPri, ui->EditVnomSec, ui->EditVbaseD, ui->EditVABAplicMod})
      AjustaEditValor(e, g_fmt_tensao_kv);
   for (QLineEdit* e : {ui->EditResist, ui->EditReat})
      AjustaEditValor(e, g_fmt_imped_pu);
   for (QLineEdit* e : {ui->EditPcarga, ui->EditQcarga})
      AjustaEditValor(e, g_fmt_pot_carga_mva);
   AjustaEditValor(ui->EditVABAplicFas, g_fmt_angulo_grau);
   for (QLineEdit* e : {ui->EditEnrolVbaseD, ui->EditEnrolVbaseR, ui->EditEnrolVaplic})
      AjustaEditTexto(e, "secundário");
   AjustaEditTexto(ui->EditSequencia, "inversa");
   AjustaEditTexto(ui->EditLigacao, "YD");
   ConcluiMontagem();
}

TFormTrafo2Carga::~TFormTrafo2Carga() = default;

void TFormTrafo2Carga::SorteiaCaso() {
   caso.IniciaExercicio();
}

void TFormTrafo2Carga::CalculaCaso() {
   caso.CalculaRespostas();
   seqFase = caso.seqFase;
   for (int linha = 0; linha < TCasoTrafo2Carga::numLinhas; ++linha)
      DefineCalculado(linha, caso.valorCalculado[static_cast<size_t>(linha)]);
}

void TFormTrafo2Carga::PreencheDados() {
   ui->EditLigacao->setText(caso.Ligacao == 0 ? QStringLiteral("DY") : QStringLiteral("YD"));
   Mostra(ui->EditSnom, g_fmt_snom_mva, caso.Snom);
   Mostra(ui->EditVnomPri, g_fmt_tensao_kv, caso.VnomPri);
   Mostra(ui->EditVnomSec, g_fmt_tensao_kv, caso.VnomSec);
   Mostra(ui->EditResist, g_fmt_imped_pu, caso.Resist);
   Mostra(ui->EditReat, g_fmt_imped_pu, caso.Reat);
   Mostra(ui->EditSbase, g_fmt_snom_mva, caso.Sbase);
   ui->EditSequencia->setText(caso.seqFase == 0 ? QStringLiteral("direta")
                                                : QStringLiteral("inversa"));
   const bool primario = caso.VbaseDadaNoPrimario();
   ui->EditEnrolVbaseD->setText(Enrolamento(primario));
   Mostra(ui->EditVbaseD, g_fmt_tensao_kv, primario ? caso.VbasePri : caso.VbaseSec);
   // Row 0 asks for the other winding's base voltage.
   ui->EditEnrolVbaseR->setText(Enrolamento(!primario));
   Mostra(ui->EditPcarga, g_fmt_pot_carga_mva, caso.Pcarga);
   Mostra(ui->EditQcarga, g_fmt_pot_carga_mva, caso.Qcarga);
   ui->EditEnrolVaplic->setText(Enrolamento(!caso.AplicadaNoSecundario()));
   Mostra(ui->EditVABAplicMod, g_fmt_tensao_kv, caso.VabAplic);
   Mostra(ui->EditVABAplicFas, g_fmt_angulo_grau, 0.0);
}

void TFormTrafo2Carga::PreencheFornecidos() {
   const int linha = caso.LinhaVabAplicada();
   MarcaFornecida(linha, TextoValor(g_fmt_tensao_kv, caso.VabAplic));
   MarcaFornecida(linha + 1, TextoValor(g_fmt_angulo_grau, 0.0));
}

void TFormTrafo2Carga::GravaRegistro(TRegistroCaso& registro) const {
   caso.GravaRegistro(registro);
}

bool TFormTrafo2Carga::LeRegistro(const TRegistroCaso& registro) {
   return caso.LeRegistro(registro);
}
