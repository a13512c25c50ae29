// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormW.h"

#include <QComboBox>
#include <algorithm>

#include "Complexo.h"
#include "Cores.h"
#include "Funcao.h"
#include "Globais.h"
#include "Mod01Config.h"
#include "TMarcaResposta.h"
#include "ui_TFormW.h"

namespace {

constexpr double kTolFasor = 1e-10;
constexpr int kItemSemResposta = 3;  // "      ---"
constexpr int kAlturaProjeto = 581;  // the designed client area's height

TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod01();
   c.numModulo = TCasoW::NumModulo;
   c.numSubmodulo = TCasoW::NumSubmodulo;
   c.titulo = "Potência em trifásicos e Teorema de Blondel";
   c.subPasta = "/W";
   c.tamanhoRegistro = TCasoW::TamanhoRegistro;
   // Centred on the desktop, without the frame's upward offset.
   c.deslocTopo = 0;
   return c;
}

void Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TFormExercicio::TextoValor(formato, valor)));
}

QString Fase(int32_t fase) {
   static const char* nomes[] = {"A", "B", "C"};
   return fase >= 0 && fase <= 2 ? QString::fromLatin1(nomes[fase]) : QString();
}

}  // namespace

TFormW::TFormW(TComponent* owner, VTApl* apl, const std::string& pastaEstudos, TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()), ui(std::make_unique<Ui::TFormW>()) {
   setObjectName(QStringLiteral("FormW"));
   ui->setupUi(AreaCaso());
   InsereLinhaValor(ui->EditUsuarioFPValor, ui->EditCalculoFPValor, g_fmt_fpot);
   // The nature is answered in CBoxUsuarioFPNat, which the frame knows
   // nothing of: this window reads, colours and marks it itself.
   InsereLinhaValor(nullptr, ui->EditCalculoFPNat, "%.0f");
   DeclaraResposta(ui->CBoxUsuarioFPNat);
   InsereLinhaValor(ui->EditUsuarioP, ui->EditCalculoP, g_fmt_pot_carga_va);
   InsereLinhaValor(ui->EditUsuarioQ, ui->EditCalculoQ, g_fmt_pot_carga_va);
   InsereLinhaValor(ui->EditUsuarioS, ui->EditCalculoS, g_fmt_pot_carga_va);
   InsereLinhaValor(ui->EditUsuarioW1, ui->EditCalculoW1, g_fmt_pot_carga_va);
   InsereLinhaValor(ui->EditUsuarioW2, ui->EditCalculoW2, g_fmt_pot_carga_va);
   InsereLinhaValor(ui->EditUsuarioW12, ui->EditCalculoW12, g_fmt_pot_carga_va);
   for (QLineEdit* e : {ui->EditVabMod, ui->EditVbcMod, ui->EditVcaMod})
      AjustaEditValor(e, g_fmt_tensao_v);
   for (QLineEdit* e : {ui->EditIaMod, ui->EditIbMod, ui->EditIcMod})
      AjustaEditValor(e, g_fmt_corrente_a);
   for (QLineEdit* e : {ui->EditVabFas, ui->EditVbcFas, ui->EditVcaFas, ui->EditIaFas,
                        ui->EditIbFas, ui->EditIcFas})
      AjustaEditValor(e, g_fmt_angulo_grau);
   // A phase letter.
   for (QLineEdit* e : {ui->EditFaseBobIW1, ui->EditFaseBobIW2, ui->EditFaseComumBobV})
      AjustaEditTexto(e, "M");
   // The designed client area is 535 x 581; the window keeps at least that
   // and grows to what its rows need at the screen's font, then stays fixed.
   setMinimumSize(535, kAlturaProjeto);
   // On a short screen the rows draw closer so that the frame fits.
   CompactaSeNaoCabe([this] { return std::max(kAlturaProjeto, sizeHint().height()); });
   ConcluiMontagem();
   // The power factor's nature is answered right after its value.
   setTabOrder(ui->EditUsuarioFPValor, ui->CBoxUsuarioFPNat);
   setFixedSize(size());
}

TFormW::~TFormW() = default;

void TFormW::CalculaCaso() {
   caso.Monta();
   seqFase = caso.seqFase;
   for (int linha = 0; linha < TCasoW::NumLinhas; ++linha)
      DefineCalculado(linha, caso.valorCalculado[linha]);
}

void TFormW::PreparaTela() {
   TFormExercicio::PreparaTela();
   ui->CBoxUsuarioFPNat->setCurrentIndex(kItemSemResposta);
   ui->CBoxUsuarioFPNat->setEnabled(true);
   TMarcaResposta::Marca(ui->CBoxUsuarioFPNat, TCorResposta::Normal);
}

void TFormW::PreencheDados() {
   QLineEdit* vMod[] = {ui->EditVabMod, ui->EditVbcMod, ui->EditVcaMod};
   QLineEdit* vFas[] = {ui->EditVabFas, ui->EditVbcFas, ui->EditVcaFas};
   QLineEdit* iMod[] = {ui->EditIaMod, ui->EditIbMod, ui->EditIcMod};
   QLineEdit* iFas[] = {ui->EditIaFas, ui->EditIbFas, ui->EditIcFas};
   for (int i = 0; i < 3; ++i) {
      Mostra(vMod[i], g_fmt_tensao_v, Abs(caso.tensaoLinha[i], kTolFasor));
      Mostra(vFas[i], g_fmt_angulo_grau, ArgGrau(caso.tensaoLinha[i], kTolFasor));
      Mostra(iMod[i], g_fmt_corrente_a, Abs(caso.correnteLinha[i], kTolFasor));
      Mostra(iFas[i], g_fmt_angulo_grau, ArgGrau(caso.correnteLinha[i], kTolFasor));
   }
   ui->EditFaseBobIW1->setText(Fase(caso.faseBobina[0]));
   ui->EditFaseBobIW2->setText(Fase(caso.faseBobina[1]));
   ui->EditFaseComumBobV->setText(Fase(caso.faseComum));
}

void TFormW::ConfereRespostasProprias() {
   // The nature's answer is the chosen item's index: only the computed
   // nature is right, "      ---" never.
   const int c = Celula(kLinhaNatureza, 0);
   const int escolhido = ui->CBoxUsuarioFPNat->currentIndex();
   valorUsuario[c] = escolhido;
   acerto[c] = ConfereValor(escolhido, valorCalculado[c]);
   TMarcaResposta::Marca(ui->CBoxUsuarioFPNat,
                         acerto[c] ? TCorResposta::Acerto : TCorResposta::Erro);
   const int natureza = caso.naturezaFP;
   ui->EditCalculoFPNat->setText(natureza >= 0 && natureza <= 2
                                     ? QString::fromStdString(TextoNatureza[natureza])
                                     : QString::fromStdString(TextoSemValor));
}
