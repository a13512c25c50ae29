#include "TFormEst_VI.h"

#include "Complexo.h"
#include "Globais.h"
#include "ui_TFormEst_VI.h"

namespace {

constexpr double kTolFasor = 1e-10;

TConfigExercicio Config() {
   TConfigExercicio c;
   c.numModulo = TCasoEst_VI::NumModulo;
   c.numSubmodulo = TCasoEst_VI::NumSubmodulo;
   c.titulo = "Ligação Estrela: Relações entre tensões e correntes";
   c.subPasta = "/YVI";
   c.tamanhoRegistro = TCasoEst_VI::TamanhoRegistro;
   return c;
}

void Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TFormExercicio::TextoValor(formato, valor)));
}

}  // namespace

TFormEst_VI::TFormEst_VI(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent)
    : TFormExercicio(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormEst_VI>()) {
   setObjectName(QStringLiteral("FormEst_VI"));
   ui->setupUi(AreaCaso());
   // Every first value is shown as a voltage, current magnitudes included.
   InsereLinhaImpedancia(ui->EditUsuarioResist, ui->EditUsuarioReat, ui->EditCalculoResist,
                         ui->EditCalculoReat, g_fmt_tensao_v);
   InsereLinhaFasor(ui->EditUsuarioIaMod, ui->EditUsuarioIaFas, ui->EditCalculoIaMod,
                    ui->EditCalculoIaFas, g_fmt_tensao_v);
   InsereLinhaFasor(ui->EditUsuarioIbMod, ui->EditUsuarioIbFas, ui->EditCalculoIbMod,
                    ui->EditCalculoIbFas, g_fmt_tensao_v);
   InsereLinhaFasor(ui->EditUsuarioIcMod, ui->EditUsuarioIcFas, ui->EditCalculoIcMod,
                    ui->EditCalculoIcFas, g_fmt_tensao_v);
   ConcluiMontagem();
}

TFormEst_VI::~TFormEst_VI() = default;

void TFormEst_VI::SorteiaCaso() {
   caso.IniciaExercicio();
}

void TFormEst_VI::CalculaCaso() {
   caso.Monta();
   seqFase = caso.seqFase;
   grandezaFornecida = caso.grandezaFornecida;
   for (int linha = 0; linha < TCasoEst_VI::numLinhas; ++linha)
      DefineCalculado(linha, caso.valorCalculado[2 * linha], caso.valorCalculado[2 * linha + 1]);
}

void TFormEst_VI::PreencheDados() {
   QLineEdit* faseMod[] = {ui->EditVanMod, ui->EditVbnMod, ui->EditVcnMod};
   QLineEdit* faseFas[] = {ui->EditVanFas, ui->EditVbnFas, ui->EditVcnFas};
   QLineEdit* linhaMod[] = {ui->EditVabMod, ui->EditVbcMod, ui->EditVcaMod};
   QLineEdit* linhaFas[] = {ui->EditVabFas, ui->EditVbcFas, ui->EditVcaFas};
   for (int i = 0; i < 3; ++i) {
      Mostra(faseMod[i], g_fmt_tensao_v, Abs(caso.tensaoFase[i], kTolFasor));
      Mostra(faseFas[i], g_fmt_angulo_grau, ArgGrau(caso.tensaoFase[i], kTolFasor));
      Mostra(linhaMod[i], g_fmt_tensao_v, caso.tensaoLinhaMod[i]);
      Mostra(linhaFas[i], g_fmt_angulo_grau, caso.tensaoLinhaFas[i]);
   }
}

void TFormEst_VI::PreencheFornecidos() {
   AtualizaEditsEspecificados();
}

void TFormEst_VI::AtualizaEditsEspecificados() {
   if (caso.LinhaFornecida() == 0) {
      MarcaFornecida(0, TextoValor(g_fmt_tensao_v, caso.zFase.real()),
                     TextoValor(g_fmt_tensao_v, caso.zFase.imag()));
   } else {
      MarcaFornecida(1, TextoValor(g_fmt_corrente_a, caso.correnteMod[0]),
                     TextoValor(g_fmt_angulo_grau, caso.correnteFas[0]));
   }
}

void TFormEst_VI::InsereConjuntosFasores() {
   for (const ConjuntoFasores& c : caso.Conjuntos())
      InsereConjunto(c.grupo, c.titulo, c.unidade, c.fasor, c.escala);
}

void TFormEst_VI::GravaRegistro(TRegistroCaso& registro) const {
   caso.GravaRegistro(registro);
}

bool TFormEst_VI::LeRegistro(const TRegistroCaso& registro) {
   return caso.LeRegistro(registro);
}
