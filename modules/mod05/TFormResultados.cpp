// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormResultados.h"

#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <initializer_list>

#include "AcessoMod05.h"
#include "Complexo.h"
#include "Funcao.h"
#include "Globais.h"
#include "TPosicaoJanela.h"
#include "TRedeTrifasica.h"
#include "Teclado.h"
#include "strTensoesCorrentes.h"
#include "ui_TFormResultados.h"

namespace {
using Complexo = std::complex<double>;

// W, var and VA are shown in kW and kVAr.
constexpr double kParaQuilo = 0.001;

QString Texto(const std::string& formato, double valor) {
   return QString::fromStdString(TRedeTrifasica::Texto(formato, valor));
}
}  // namespace

TFormResultados::TFormResultados(TComponent* owner, VTApl* apl)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormResultados>()),
      objApl(apl) {
   ui->setupUi(this);
   // Tab reaches "Fechar" after the values, which it goes through row by row.
   BotoesPeloTeclado(ui->ToolBar1);
   DefineAtalho(ui->ActionClose, QKeySequence(Qt::CTRL | Qt::Key_W));
   NomeiaValores();
   AjustaLarguras();
   layout()->activate();
   // On a short screen (a laptop at 150 %) the wattmeter readings go under
   // the currents, where the line voltages leave room, so that the frame fits.
   if (!TPosicaoJanela::CabeNaAltura(this, layout()->sizeHint().height())) {
      layout()->removeWidget(ui->PanelWattimetros);
      ui->GradeCorrentes->addWidget(ui->PanelWattimetros, ui->GradeCorrentes->rowCount(), 0, 1,
                                    ui->GradeCorrentes->columnCount());
      // A moved widget is shown only later, by a queued call: the size taken
      // below must count it.
      ui->PanelWattimetros->show();
      // Tab reads them where they now stand, after the currents.
      QWidget* anterior = ui->EditIaterrGerFas;
      for (QLineEdit* e : {ui->EditWGer1, ui->EditWCarga1, ui->EditWGer2, ui->EditWCarga2,
                           ui->EditWGer3, ui->EditWCarga3, ui->EditWGerTot, ui->EditWCargaTot}) {
         QWidget::setTabOrder(anterior, e);
         anterior = e;
      }
      // The voltages keep their rows together at the top of the taller column.
      ui->Caixa6->setAlignment(ui->GradeTensoes, Qt::AlignTop);
      // The panel's new place reaches the window's layout through a posted
      // request; the size is taken now.
      ui->PanelResultadosRede->layout()->activate();
      ui->PanelResultadosRede->updateGeometry();
      layout()->activate();
   }
   setFixedSize(sizeHint());
   // Centred on the screen's free area, the whole frame inside it.
   TPosicaoJanela::Move(this, TPosicaoJanela::Centrada(TPosicaoJanela::AreaDisponivel(this),
                                                       TPosicaoJanela::TamanhoExterno(this), 0, 0));
   connect(ui->ActionClose, &QAction::triggered, this, &TFormResultados::ActionCloseExecute);
}

TFormResultados::~TFormResultados() = default;

// Every value is named after its row and its column, so that a screen
// reader tells the fifty apart.
void TFormResultados::NomeiaValores() {
   const QString modulo = QStringLiteral("módulo"), fase = QStringLiteral("fase");
   const QString grau = QStringLiteral("°");
   const auto polar = [&](const QString& grandeza, QLineEdit* mod, QLineEdit* fas,
                          const QString& unidade) {
      mod->setAccessibleName(NomeDeValor(grandeza, modulo, unidade, kPapelCalculado));
      fas->setAccessibleName(NomeDeValor(grandeza, fase, grau, kPapelCalculado));
   };
   // "V" and "I" before the row's label: "VA'N", "VA'B'", "IA".
   const QString v = QStringLiteral("V"), a = QStringLiteral("A");
   polar(v + ui->LabelVan->text(), ui->EditVanMod, ui->EditVanFas, v);
   polar(v + ui->LabelVbn->text(), ui->EditVbnMod, ui->EditVbnFas, v);
   polar(v + ui->LabelVcn->text(), ui->EditVcnMod, ui->EditVcnFas, v);
   polar(v + ui->LabelVnt->text(), ui->EditVntMod, ui->EditVntFas, v);
   polar(v + ui->LabelVab->text(), ui->EditVabMod, ui->EditVabFas, v);
   polar(v + ui->LabelVbc->text(), ui->EditVbcMod, ui->EditVbcFas, v);
   polar(v + ui->LabelVca->text(), ui->EditVcaMod, ui->EditVcaFas, v);
   const QString i = QStringLiteral("I");
   polar(i + ui->LabelIa->text(), ui->EditIaMod, ui->EditIaFas, a);
   polar(i + ui->LabelIb->text(), ui->EditIbMod, ui->EditIbFas, a);
   polar(i + ui->LabelIc->text(), ui->EditIcMod, ui->EditIcFas, a);
   polar(QStringLiteral("Corrente no aterramento da carga"), ui->EditIaterrGerMod,
         ui->EditIaterrGerFas, a);

   // The power tables: a row per phase and the total, active and reactive.
   const struct {
      QString grandeza;
      QLineEdit* edits[4][2];
   } potencias[] = {
       {QStringLiteral("Potência de geração"),
        {{ui->EditPGerA, ui->EditQGerA},
         {ui->EditPGerB, ui->EditQGerB},
         {ui->EditPGerC, ui->EditQGerC},
         {ui->EditPGerTot, ui->EditQGerTot}}},
       {QStringLiteral("Potência de carga"),
        {{ui->EditPCargaA, ui->EditQCargaA},
         {ui->EditPCargaB, ui->EditQCargaB},
         {ui->EditPCargaC, ui->EditQCargaC},
         {ui->EditPCargaTot, ui->EditQCargaTot}}},
       {QStringLiteral("Perdas na rede"),
        {{ui->EditPerdaPA, ui->EditPerdaQA},
         {ui->EditPerdaPB, ui->EditPerdaQB},
         {ui->EditPerdaPC, ui->EditPerdaQC},
         {ui->EditPerdaPTot, ui->EditPerdaQTot}}},
   };
   const QString linhas[4] = {QStringLiteral(" da fase A"), QStringLiteral(" da fase B"),
                              QStringLiteral(" da fase C"), QStringLiteral(" total")};
   for (const auto& p : potencias) {
      for (int l = 0; l < 4; ++l) {
         const QString grandeza = p.grandeza + linhas[l];
         p.edits[l][0]->setAccessibleName(
             NomeDeValor(grandeza, QStringLiteral("ativa"), QStringLiteral("kW"), kPapelCalculado));
         p.edits[l][1]->setAccessibleName(NomeDeValor(grandeza, QStringLiteral("reativa"),
                                                      QStringLiteral("kVAr"), kPapelCalculado));
      }
   }

   // The readings: a row per wattmeter and the total, at both ends.
   const struct {
      QString grandeza;
      QLineEdit* geracao;
      QLineEdit* carga;
   } leituras[] = {
       {QStringLiteral("Leitura de ") + ui->LabelW1->text(), ui->EditWGer1, ui->EditWCarga1},
       {QStringLiteral("Leitura de ") + ui->LabelW2->text(), ui->EditWGer2, ui->EditWCarga2},
       {QStringLiteral("Leitura de ") + ui->LabelW3->text(), ui->EditWGer3, ui->EditWCarga3},
       {QStringLiteral("Leitura total"), ui->EditWGerTot, ui->EditWCargaTot},
   };
   const QString kw = QStringLiteral("kW");
   for (const auto& l : leituras) {
      l.geracao->setAccessibleName(
          NomeDeValor(l.grandeza, ui->LabelGeracao->text().toLower(), kw, kPapelCalculado));
      l.carga->setAccessibleName(
          NomeDeValor(l.grandeza, ui->LabelCarga->text().toLower(), kw, kPapelCalculado));
   }
}

// Each edit fits the widest text of its format and, where a network gives
// values wider than the format's own width, the widest of them.
void TFormResultados::AjustaLarguras() {
   for (QLineEdit* e : findChildren<QLineEdit*>()) {
      const QString nome = e->objectName();
      if (nome.endsWith(QStringLiteral("Fas"))) {
         AjustaEditValor(e, g_fmt_angulo_grau);
      } else if (nome.startsWith(QStringLiteral("EditV"))) {
         AjustaEditValor(e, g_fmt_tensao_v);
         AjustaEditTexto(e, "9999999.999");
      } else if (nome.startsWith(QStringLiteral("EditI"))) {
         AjustaEditValor(e, g_fmt_corrente_a);
         AjustaEditTexto(e, "999999.999");
      } else {  // kW and kVAr
         AjustaEditValor(e, g_fmt_pot_carga_va);
         AjustaEditTexto(e, "-99999999.999");
      }
   }
   // An edit's own size hint is some seventeen characters wide: each keeps
   // the width it was sized for, so the window is no wider than its values.
   for (QLineEdit* e : findChildren<QLineEdit*>()) {
      if (e->property("textoMaisLargo").isValid())
         e->setFixedWidth(e->minimumWidth());
   }
}

void TFormResultados::ActionCloseExecute() {
   close();
}

void TFormResultados::EscrevePolar(QLineEdit* modulo, QLineEdit* angulo, Complexo z,
                                   const std::string& formato, double tolAngulo) {
   modulo->setText(Texto(formato, Abs(z, 1e-10)));
   angulo->setText(Texto(g_fmt_angulo_grau, ArgGrau(z, tolAngulo)));
}

void TFormResultados::EscreveNumero(QLineEdit* edit, double valor) {
   edit->setText(Texto(g_fmt_pot_carga_va, valor * kParaQuilo));
}

void TFormResultados::EscrevePotencia(QLineEdit* p, QLineEdit* q, Complexo s) {
   EscreveNumero(p, s.real());
   EscreveNumero(q, s.imag());
}

void TFormResultados::ResultadosVI(const strTensoesCorrentes* dados) {
   if (!dados || !dados->tensoes || !dados->correntes || !dados->potGeracao || !dados->potCarga ||
       !dados->perdas || !dados->wattGeracao || !dados->wattCarga)
      return;
   resultados = dados;
   const strTensoesCorrentes& r = *dados;

   switch (r.ligacao) {
      case TLigacaoCarga::EstrelaIsolada:
         ui->LabelResultadosRede->setText(
             QStringLiteral("Resultados na rede - carga em Estrela isolada"));
         break;
      case TLigacaoCarga::EstrelaAterrada:
         ui->LabelResultadosRede->setText(
             QStringLiteral("Resultados na rede - carga em Estrela aterrada"));
         break;
      case TLigacaoCarga::Triangulo:
         ui->LabelResultadosRede->setText(
             QStringLiteral("Resultados na rede - carga em Triângulo"));
         break;
      default:
         ui->LabelResultadosRede->setText(QStringLiteral("*****"));
         break;
   }

   const Complexo* v = r.tensoes;
   EscrevePolar(ui->EditVanMod, ui->EditVanFas, v[0], g_fmt_tensao_v, 1e-10);
   EscrevePolar(ui->EditVbnMod, ui->EditVbnFas, v[1], g_fmt_tensao_v, 1e-10);
   EscrevePolar(ui->EditVcnMod, ui->EditVcnFas, v[2], g_fmt_tensao_v, 1e-10);
   const bool triangulo = r.ligacao == TLigacaoCarga::Triangulo;
   ui->LabelTensoesFase->setText(
       triangulo ? QStringLiteral("Tensões de fase na carga   (A'N B'N C'N) (V, °)")
                 : QStringLiteral("Tensões de fase na carga   (A'N B'N C'N N'N) (V, °)"));
   for (QWidget* w : {static_cast<QWidget*>(ui->LabelVnt), static_cast<QWidget*>(ui->EditVntMod),
                      static_cast<QWidget*>(ui->EditVntFas)})
      w->setVisible(!triangulo);
   if (!triangulo)
      EscrevePolar(ui->EditVntMod, ui->EditVntFas, v[3], g_fmt_tensao_v, 1e-4);
   EscrevePolar(ui->EditVabMod, ui->EditVabFas, v[0] - v[1], g_fmt_tensao_v, 1e-10);
   EscrevePolar(ui->EditVbcMod, ui->EditVbcFas, v[1] - v[2], g_fmt_tensao_v, 1e-10);
   EscrevePolar(ui->EditVcaMod, ui->EditVcaFas, v[2] - v[0], g_fmt_tensao_v, 1e-10);

   const Complexo* i = r.correntes;
   EscrevePolar(ui->EditIaMod, ui->EditIaFas, i[0], g_fmt_corrente_a, 1e-10);
   EscrevePolar(ui->EditIbMod, ui->EditIbFas, i[1], g_fmt_corrente_a, 1e-10);
   EscrevePolar(ui->EditIcMod, ui->EditIcFas, i[2], g_fmt_corrente_a, 1e-10);
   const bool aterrada = r.ligacao == TLigacaoCarga::EstrelaAterrada;
   for (QWidget* w :
        {static_cast<QWidget*>(ui->LabelCorrAterrGerador),
         static_cast<QWidget*>(ui->EditIaterrGerMod), static_cast<QWidget*>(ui->EditIaterrGerFas)})
      w->setVisible(aterrada);
   if (aterrada)
      EscrevePolar(ui->EditIaterrGerMod, ui->EditIaterrGerFas, i[3], g_fmt_corrente_a, 1e-10);

   EscrevePotencia(ui->EditPGerA, ui->EditQGerA, r.potGeracao[0]);
   EscrevePotencia(ui->EditPGerB, ui->EditQGerB, r.potGeracao[1]);
   EscrevePotencia(ui->EditPGerC, ui->EditQGerC, r.potGeracao[2]);
   EscrevePotencia(ui->EditPGerTot, ui->EditQGerTot, r.potGeracaoTotal);
   EscrevePotencia(ui->EditPCargaA, ui->EditQCargaA, r.potCarga[0]);
   EscrevePotencia(ui->EditPCargaB, ui->EditQCargaB, r.potCarga[1]);
   EscrevePotencia(ui->EditPCargaC, ui->EditQCargaC, r.potCarga[2]);
   EscrevePotencia(ui->EditPCargaTot, ui->EditQCargaTot, r.potCargaTotal);
   EscrevePotencia(ui->EditPerdaPA, ui->EditPerdaQA, r.perdas[0]);
   EscrevePotencia(ui->EditPerdaPB, ui->EditPerdaQB, r.perdas[1]);
   EscrevePotencia(ui->EditPerdaPC, ui->EditPerdaQC, r.perdas[2]);
   EscrevePotencia(ui->EditPerdaPTot, ui->EditPerdaQTot, r.perdasTotal);

   EscreveNumero(ui->EditWGer1, r.wattGeracao[0]);
   EscreveNumero(ui->EditWGer2, r.wattGeracao[1]);
   EscreveNumero(ui->EditWGer3, r.wattGeracao[2]);
   EscreveNumero(ui->EditWGerTot, r.wattGeracaoTotal);
   EscreveNumero(ui->EditWCarga1, r.wattCarga[0]);
   EscreveNumero(ui->EditWCarga2, r.wattCarga[1]);
   EscreveNumero(ui->EditWCarga3, r.wattCarga[2]);
   EscreveNumero(ui->EditWCargaTot, r.wattCargaTotal);
   const bool tresWattimetros = r.numWattimetros == 3;
   for (QWidget* w : {static_cast<QWidget*>(ui->LabelW3), static_cast<QWidget*>(ui->EditWGer3),
                      static_cast<QWidget*>(ui->EditWCarga3)})
      w->setVisible(tresWattimetros);
}

void TFormResultados::AnunciaAoAbrir(const std::string& texto) {
   anuncio = texto;
}

void TFormResultados::changeEvent(QEvent* evento) {
   QDialog::changeEvent(evento);
   if (evento->type() != QEvent::ActivationChange || !isActiveWindow() || anuncio.empty())
      return;
   // Orca drops a notification while more than some fifty events wait in
   // its queue, and a results window just filled and shown sends some four
   // hundred (its values' texts and carets, its parts shown), which take it
   // between one and two seconds to go through: the text is said after them.
   constexpr std::chrono::milliseconds kEspera{2000};
   QTimer::singleShot(kEspera, this,
                      [this, texto = std::move(anuncio)] { AnunciaAoLeitor(this, texto); });
   anuncio.clear();
}
