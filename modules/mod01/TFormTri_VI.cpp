#include "TFormTri_VI.h"

#include "Complexo.h"
#include "Globais.h"
#include "ui_TFormTri_VI.h"

namespace {

constexpr double kTolFasor = 1e-10;

TConfigExercicio Config() {
   TConfigExercicio c;
   c.numModulo = TCasoTri_VI::NumModulo;
   c.numSubmodulo = TCasoTri_VI::NumSubmodulo;
   c.titulo = "Ligação Triângulo: Relações entre tensões e correntes";
   c.subPasta = "/DVI";
   c.tamanhoRegistro = TCasoTri_VI::TamanhoRegistro;
   return c;
}

void Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TFormExercicio::TextoValor(formato, valor)));
}

}  // namespace

TFormTri_VI::TFormTri_VI(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent)
    : TFormExercicio(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormTri_VI>()) {
   setObjectName(QStringLiteral("FormTri_VI"));
   ui->setupUi(AreaCaso());
   InsereLinhaImpedancia(ui->EditUsuarioResist, ui->EditUsuarioReat, ui->EditCalculoResist,
                         ui->EditCalculoReat, g_fmt_tensao_v);
   InsereLinhaFasor(ui->EditUsuarioVabMod, ui->EditUsuarioVabFas, ui->EditCalculoVabMod,
                    ui->EditCalculoVabFas, g_fmt_tensao_v);
   InsereLinhaFasor(ui->EditUsuarioVbcMod, ui->EditUsuarioVbcFas, ui->EditCalculoVbcMod,
                    ui->EditCalculoVbcFas, g_fmt_tensao_v);
   InsereLinhaFasor(ui->EditUsuarioVcaMod, ui->EditUsuarioVcaFas, ui->EditCalculoVcaMod,
                    ui->EditCalculoVcaFas, g_fmt_tensao_v);
   ConcluiMontagem();
}

TFormTri_VI::~TFormTri_VI() = default;

void TFormTri_VI::SorteiaCaso() {
   caso.IniciaExercicio();
}

void TFormTri_VI::CalculaCaso() {
   caso.Monta();
   seqFase = caso.seqFase;
   grandezaFornecida = caso.grandezaFornecida;
   for (int linha = 0; linha < TCasoTri_VI::numLinhas; ++linha)
      DefineCalculado(linha, caso.valorCalculado[2 * linha], caso.valorCalculado[2 * linha + 1]);
}

void TFormTri_VI::PreencheDados() {
   QLineEdit* faseMod[] = {ui->EditIabMod, ui->EditIbcMod, ui->EditIcaMod};
   QLineEdit* faseFas[] = {ui->EditIabFas, ui->EditIbcFas, ui->EditIcaFas};
   QLineEdit* linhaMod[] = {ui->EditIaMod, ui->EditIbMod, ui->EditIcMod};
   QLineEdit* linhaFas[] = {ui->EditIaFas, ui->EditIbFas, ui->EditIcFas};
   for (int i = 0; i < 3; ++i) {
      Mostra(faseMod[i], g_fmt_corrente_a, Abs(caso.correnteFase[i], kTolFasor));
      Mostra(faseFas[i], g_fmt_angulo_grau, ArgGrau(caso.correnteFase[i], kTolFasor));
      Mostra(linhaMod[i], g_fmt_corrente_a, caso.correnteLinhaMod[i]);
      Mostra(linhaFas[i], g_fmt_angulo_grau, caso.correnteLinhaFas[i]);
   }
}

void TFormTri_VI::PreencheFornecidos() {
   AtualizaEditsEspecificados();
}

void TFormTri_VI::AtualizaEditsEspecificados() {
   if (caso.LinhaFornecida() == 0) {
      MarcaFornecida(0, TextoValor(g_fmt_tensao_v, caso.zFase.real()),
                     TextoValor(g_fmt_tensao_v, caso.zFase.imag()));
   } else {
      MarcaFornecida(1, TextoValor(g_fmt_tensao_v, caso.tensaoMod[0]),
                     TextoValor(g_fmt_angulo_grau, caso.tensaoFas[0]));
   }
}

void TFormTri_VI::InsereConjuntosFasores() {
   for (const ConjuntoFasores& c : caso.Conjuntos())
      InsereConjunto(c.grupo, c.titulo, c.unidade, c.fasor, c.escala);
}

void TFormTri_VI::GravaRegistro(TRegistroCaso& registro) const {
   caso.GravaRegistro(registro);
}

bool TFormTri_VI::LeRegistro(const TRegistroCaso& registro) {
   return caso.LeRegistro(registro);
}
