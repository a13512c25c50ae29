// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the exercise-window tests of every module share: the fixture that
// opens a window on a fixed first case and reaches its controls by
// objectName, screen snapshots (every edit's text, whether it is read-only
// and its font colour, and every drop-down's index, by objectName), record
// the font colours (the record checks of a plain case class, which need no
// window, are in CasoTestApoio.h, brought in here); and for the module
// windows' tests, the fixture that plugs a module window into a main menu,
// submenus by title, the closing of the modal window a handler opens and
// the fixture of a screen's available area; the keyboard: the walk that
// Tab makes over a shown window and its checks; and what a screen reader and
// a student who tells colours apart poorly meet in a window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "CasoTestApoio.h"
#include "Forms.h"
#include "Funcao.h"
#include "RegistroCaso.h"
#include "TAmbienteExercicio.h"
#include "TFormExercicio.h"
#include "TMarcaResposta.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"
#include "Teclado.h"
#include "VerificaAcessibilidade.h"
#include "VerificaRotulos.h"

class VTApl;

// The edit of a window by objectName; a missing one fails the test.
inline QLineEdit* EditDaJanela(const QWidget& janela, const std::string& nome) {
   QLineEdit* e = janela.findChild<QLineEdit*>(QString::fromStdString(nome));
   EXPECT_NE(e, nullptr) << nome;
   return e;
}

// "   Exibir Resultados" of a window.
inline void ExibeResultados(const QWidget& janela) {
   janela.findChild<QToolButton*>("ToolButton2")->click();
}

// A window built as its module window builds it: with no parent control
// where the class takes one.
template <class TJanela>
std::unique_ptr<TJanela> NovaJanela(VTApl* apl, const std::string& pastaEstudos) {
   if constexpr (std::is_constructible_v<TJanela, TComponent*, VTApl*, const std::string&,
                                         TWinControl*>) {
      return std::make_unique<TJanela>(nullptr, apl, pastaEstudos, nullptr);
   } else {
      return std::make_unique<TJanela>(nullptr, apl, pastaEstudos);
   }
}

// A window of a module's study folder on the first case a seed draws.
template <class TJanela>
class TJanelaTeste : public testing::Test {
protected:
   TJanelaTeste(unsigned semente, const std::string& pastaEstudos)
       : janela_(NovaJanela<TJanela>(amb.apl, pastaEstudos)), form(*janela_) {
      RandSeed(semente);
      form.GeraCasoInicial();
   }

   QLineEdit* Edit(const std::string& nome) { return EditDaJanela(form, nome); }
   std::string Texto(const std::string& nome) { return Edit(nome)->text().toStdString(); }
   QRgb Cor(const std::string& nome) { return Edit(nome)->palette().color(QPalette::Text).rgb(); }
   // Reads a file through "   Ler de Arquivo" with the dialog answering path.
   void Le(const std::string& path) {
      amb.respostaDialogo = path;
      form.ActionLeCasoExecute();
   }
   void Exibe() { ExibeResultados(form); }
   // Saves through "   Salvar em Arquivo" with the dialog answering path.
   void SalvaCaso(const std::string& path) {
      amb.respostaDialogo = path;
      form.ActionSalvaCasoExecute();
   }
   // Draws vezes cases, each saved to path and read back over a new draw:
   // the screen is the one saved (with the results shown when exibe).
   void VerificaReleitura(const std::string& path, int vezes, bool exibe) {
      for (int n = 0; n < vezes; ++n) {
         form.GeraCasoInicial();
         if (exibe)
            Exibe();
         const auto tela = Tela(form);
         SalvaCaso(path);
         form.GeraCasoInicial();
         Le(path);
         if (exibe)
            Exibe();
         EXPECT_EQ(Tela(form), tela) << n;
      }
   }

   TAmbienteExercicio amb;

private:
   std::unique_ptr<TJanela> janela_;

protected:
   TJanela& form;
};

struct TEstadoEdit {
   std::string texto;
   bool somenteLeitura = false;
   QRgb cor = 0;
   bool operator==(const TEstadoEdit&) const = default;
};

inline std::map<std::string, TEstadoEdit> Tela(const QWidget& janela) {
   std::map<std::string, TEstadoEdit> tela;
   for (const QLineEdit* e : janela.findChildren<QLineEdit*>()) {
      tela[e->objectName().toStdString()] = {e->text().toStdString(), e->isReadOnly(),
                                             e->palette().color(QPalette::Text).rgb()};
   }
   for (const QComboBox* c : janela.findChildren<QComboBox*>()) {
      tela[c->objectName().toStdString()] = {std::to_string(c->currentIndex()), !c->isEnabled(),
                                             c->palette().color(QPalette::Text).rgb()};
   }
   return tela;
}

// The answer colours on the light default palette's white base: black, green
// 0x008000, and red darkened from 255 to 238, the lightest pure red that reads
// 4.5:1 on white.
inline const QRgb kPreto = QColor(Qt::black).rgb();
inline const QRgb kVerde = QColor(0, 128, 0).rgb();
inline const QRgb kVermelho = QColor(238, 0, 0).rgb();

// ---- the keyboard ----------------------------------------------------------------------

// An edit the student can type into, as the window shows it.
inline bool EditEditavel(const QWidget* janela, const QWidget* w) {
   const auto* e = qobject_cast<const QLineEdit*>(w);
   return e && !e->isReadOnly() && e->isEnabled() && e->isVisibleTo(janela);
}

// The first edit the student can type into, in the window's Tab order.
inline QLineEdit* PrimeiraEditavel(QWidget& janela) {
   for (QWidget* w = janela.nextInFocusChain(); w && w != &janela; w = w->nextInFocusChain()) {
      if (EditEditavel(&janela, w) && (w->focusPolicy() & Qt::TabFocus))
         return static_cast<QLineEdit*>(w);
   }
   return nullptr;
}

// Shows the window and waits until it takes the keyboard.
inline bool MostraComTeclado(QWidget& janela) {
   janela.show();
   janela.activateWindow();
   return QTest::qWaitForWindowActive(&janela);
}

// Presses Tab on the shown window until the focus has gone once round every
// widget Tab may reach: the widgets that took the focus, in order.
inline std::vector<QWidget*> PercorreTab(QWidget& janela) {
   int alcancaveis = 0;
   for (QWidget* w : janela.findChildren<QWidget*>()) {
      if (w->focusPolicy() & Qt::TabFocus)
         ++alcancaveis;
   }
   std::vector<QWidget*> focados;
   for (int i = 0; i <= alcancaveis; ++i) {
      QWidget* atual = QApplication::focusWidget();
      QTest::keyClick(atual ? atual : &janela, Qt::Key_Tab);
      focados.push_back(QApplication::focusWidget());
   }
   return focados;
}

// A case just set up on a shown window: the focus is in the first edit the
// student can type into, and Tab reaches every shown edit, the read-only
// ones (given and computed values) as well; a read-only edit still takes no
// typed key.
inline void VerificaFocoETab(QWidget& janela, const std::string& caso) {
   QLineEdit* primeira = PrimeiraEditavel(janela);
   ASSERT_NE(primeira, nullptr) << caso;
   EXPECT_EQ(janela.focusWidget(), primeira)
       << caso << ": "
       << (janela.focusWidget() ? janela.focusWidget()->objectName().toStdString()
                                : std::string("nenhum"));
   const std::vector<QWidget*> focados = PercorreTab(janela);
   for (QLineEdit* e : janela.findChildren<QLineEdit*>()) {
      if (!e->isVisibleTo(&janela) || !e->isEnabled() ||
          qobject_cast<QComboBox*>(e->parentWidget()))
         continue;
      EXPECT_NE(std::find(focados.begin(), focados.end(), e), focados.end())
          << caso << ": " << e->objectName().toStdString();
      if (e->isReadOnly() && std::find(focados.begin(), focados.end(), e) != focados.end()) {
         const QString antes = e->text();
         e->setFocus(Qt::TabFocusReason);
         QTest::keyClicks(e, QStringLiteral("9"));
         EXPECT_EQ(e->text(), antes) << caso << ": " << e->objectName().toStdString();
      }
   }
}

// ---- the screen reader and the marks ----------------------------------------------------

// How many pixels of two greyscale pictures of a mark differ clearly.
inline int PixelsDiferentes(const QImage& a, const QImage& b) {
   int n = 0;
   const int w = std::min(a.width(), b.width());
   const int h = std::min(a.height(), b.height());
   for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
         if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64)
            ++n;
      }
   }
   return n;
}

// The mark of a control as the window shows it, in greyscale (a student who
// does not tell red from green sees about as much).
inline QImage MarcaEmCinza(const QImage& janela, const QWidget& form, const QWidget* controle) {
   const QRect area = TMarcaResposta::Area(controle);
   const qreal escala = janela.devicePixelRatio();
   const QRect r(controle->mapTo(&form, area.topLeft()) * escala, area.size() * escala);
   return janela.copy(r).convertToFormat(QImage::Format_Grayscale8);
}

// A right and a wrong answer on a window that shows both: different in
// their accessible descriptions and in the shapes of their marks, which a
// greyscale picture of the window still tells apart; a blank picture of the
// same place (no mark) differs from both.
inline void VerificaMarcas(QWidget& form, QWidget* certa, QWidget* errada,
                           const std::string& nome) {
   ASSERT_TRUE(certa && errada) << nome;
   EXPECT_EQ(DescricaoAcessivel(certa), TMarcaResposta::DescricaoCerta) << nome;
   EXPECT_EQ(DescricaoAcessivel(errada), TMarcaResposta::DescricaoErrada) << nome;
   ASSERT_FALSE(TMarcaResposta::Area(certa).isEmpty()) << nome;
   const QImage imagem = form.grab().toImage();
   const QImage marcaCerta = MarcaEmCinza(imagem, form, certa);
   const QImage marcaErrada = MarcaEmCinza(imagem, form, errada);
   const int area = marcaCerta.width() * marcaCerta.height();
   EXPECT_GT(PixelsDiferentes(marcaCerta, marcaErrada), area / 10) << nome;
   QImage vazio(marcaCerta.size(), QImage::Format_Grayscale8);
   vazio.fill(certa->palette().color(QPalette::Base));
   EXPECT_GT(PixelsDiferentes(marcaCerta, vazio), area / 20) << nome;
   EXPECT_GT(PixelsDiferentes(marcaErrada, vazio), area / 20) << nome;
}

// What a student meets in an exercise window with the keyboard and a screen
// reader, on its current case: every control named, no two edits alike, every
// drop-down labelled, one Tab cycle over every value in reading order, the
// focus in the first answer; a right and a wrong answer marked apart
// (VerificaMarcas); a new case clears the marks and the descriptions.
inline void VerificaAcessoExercicio(TFormExercicio& form, const std::string& nome) {
   ASSERT_TRUE(MostraComTeclado(form)) << nome;
   EXPECT_EQ(form.focusWidget(), PrimeiraEditavel(form)) << nome;
   VerificaNomesAcessiveis(&form, nome);
   VerificaCicloTab(&form, nome);
   VerificaOrdemLeitura(&form, nome);
   VerificaLeituraDosValores(&form, nome);
   std::vector<int> respostas;
   for (int c = 0; c < form.PM_GetNumCelulas() && respostas.size() < 2; ++c) {
      QLineEdit* e = form.PM_GetEditUsuario(c);
      if (e && !e->isReadOnly() && e->isVisibleTo(&form) &&
          std::isfinite(form.PM_GetValorCalculado(c)))
         respostas.push_back(c);
   }
   ASSERT_EQ(respostas.size(), 2u) << nome;
   QLineEdit* certa = form.PM_GetEditUsuario(respostas[0]);
   QLineEdit* errada = form.PM_GetEditUsuario(respostas[1]);
   const double v0 = form.PM_GetValorCalculado(respostas[0]);
   const double v1 = form.PM_GetValorCalculado(respostas[1]);
   certa->setText(QString::number(v0, 'g', 15));
   errada->setText(QString::number(v1 + 37.0 + 0.5 * std::abs(v1), 'g', 15));
   std::vector<std::pair<QWidget*, std::string>> ouvidos;
   {
      TTroca voz(DefineAnuncio, [&ouvidos](QWidget* origem, const std::string& texto) {
         ouvidos.emplace_back(origem, texto);
      });
      ExibeResultados(form);
   }
   ASSERT_TRUE(form.PM_GetAcerto(respostas[0])) << nome;
   ASSERT_FALSE(form.PM_GetAcerto(respostas[1])) << nome;
   VerificaMarcas(form, certa, errada, nome);
   VerificaLeituraDosValores(&form, nome);
   // The outcome is shown and said, once, from the line that shows it.
   auto* resultado = form.findChild<QLabel*>(QStringLiteral("LabelResultado"));
   ASSERT_NE(resultado, nullptr) << nome;
   // One right answer and one wrong at least: counts on both sides.
   static const QRegularExpression contagens(
       QStringLiteral("^[1-9][0-9]* respostas? certas?, [1-9][0-9]* erradas?$"));
   EXPECT_TRUE(contagens.match(resultado->text()).hasMatch())
       << nome << ": " << resultado->text().toStdString();
   ASSERT_EQ(ouvidos.size(), 1u) << nome;
   EXPECT_EQ(ouvidos.front().first, resultado) << nome;
   EXPECT_EQ(ouvidos.front().second, resultado->text().toStdString()) << nome;
   form.GeraCasoInicial();
   EXPECT_TRUE(resultado->text().isEmpty()) << nome;
   for (QLineEdit* e : {certa, errada}) {
      EXPECT_TRUE(DescricaoAcessivel(e) != TMarcaResposta::DescricaoCerta &&
                  DescricaoAcessivel(e) != TMarcaResposta::DescricaoErrada)
          << nome << "/" << e->objectName().toStdString();
      EXPECT_EQ(TMarcaResposta::MarcaDe(e), TCorResposta::Normal) << nome;
   }
}

// VerificaAcessoExercicio on every window of a table of (name, maker)
// pairs, each on the cases of two seeds, in an environment of its own.
template <class TTabela>
void VerificaAcessoJanelas(const TTabela& janelas) {
   for (const auto& [nome, cria] : janelas) {
      for (unsigned semente : {3u, 8u}) {
         TAmbienteExercicio amb;
         RandSeed(semente);
         auto form = cria(amb.apl);
         form->GeraCasoInicial();
         VerificaAcessoExercicio(*form, std::string(nome) + " seed " + std::to_string(semente));
      }
   }
}

// The module windows' test support sits in a namespace of its own: test
// files that still define helpers of these names in their anonymous
// namespace keep compiling (an unqualified call would be ambiguous).
namespace apoio {

// The submenu of a menu by its title; null when there is none.
inline QMenu* Submenu(const QMenu* menu, const QString& titulo) {
   for (QAction* a : menu->actions()) {
      if (a->menu() && TextoSemMnemonico(a->text()) == titulo)
         return a->menu();
   }
   return nullptr;
}

// The exercise windows are modal: whatever opens is closed as soon as the
// event loop runs, so the handlers return.
inline void FechaJanelaModal() {
   QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget())
         w->close();
   });
}

// A module window built as the main window builds it, on a main menu that
// holds a "Fechar" menu before it; the main window owns both.
template <class TModulo>
class TModuloTeste : public testing::Test {
protected:
   TAmbienteExercicio amb;
   std::unique_ptr<QWidget> principal = std::make_unique<QWidget>();
   QMenuBar* barra = new QMenuBar(principal.get());
   TModulo* modulo = nullptr;

   void SetUp() override {
      barra->addMenu(QStringLiteral("Fechar"));
      modulo = new TModulo(principal.get(), amb.apl, barra);
   }
};

// The status bar is the window's last row, wholly inside it, and the window
// has one fixed size: nothing, not even a window manager's resize handle,
// lies under the bar.
inline void VerificaBarraStatus(const QWidget& janela, const std::string& nome) {
   const QWidget* barra = janela.findChild<QWidget*>(QStringLiteral("StatusBar"));
   ASSERT_NE(barra, nullptr) << nome;
   EXPECT_TRUE(barra->isVisible()) << nome;
   const QRect r(barra->mapTo(&janela, QPoint(0, 0)), barra->size());
   EXPECT_TRUE(janela.rect().contains(r)) << nome;
   EXPECT_EQ(r.bottom(), janela.rect().bottom()) << nome;
   EXPECT_GE(r.height(), barra->fontMetrics().height()) << nome;
   EXPECT_EQ(janela.minimumSize(), janela.maximumSize()) << nome;
}

// A window's place and outer size (frame included): what must lie inside the
// screen's available area.
inline QRect RetanguloExterno(const QWidget* janela) {
   return QRect(janela->frameGeometry().topLeft(), TPosicaoJanela::TamanhoExterno(janela));
}

// A phasor window once shown: wholly inside the area, at no less than the
// legible share of its full size, over none of its exercise window's edits,
// and its labels clear of one another and of the drawing.
inline void VerificaJanelaFasor(const QWidget* janela, QWidget* fasor, VTFasores* fasores,
                                const QRect& area, const std::string& nome) {
   ASSERT_TRUE(fasor && fasor->isVisible()) << nome;
   const QRect f = RetanguloExterno(fasor);
   EXPECT_TRUE(area.contains(f)) << nome << " " << f.x() << "," << f.y() << " " << f.width() << "x"
                                 << f.height();
   EXPECT_GE(fasor->width(),
             static_cast<int>(TPosicaoJanela::FatorMinimo * fasor->sizeHint().width()))
       << nome;
   for (const QLineEdit* e : janela->findChildren<QLineEdit*>()) {
      if (!e->isVisibleTo(janela))
         continue;
      const QRect r(e->mapToGlobal(QPoint(0, 0)), e->size());
      EXPECT_FALSE(f.intersects(r)) << nome << " " << e->objectName().toStdString();
   }
   VerificaRotulosJanela(fasor, fasores, nome);
}

// The tests of a screen's available area, the parameter: the windows are
// placed in it while the test runs.
class TTelaTeste : public testing::TestWithParam<QRect> {
protected:
   TTroca<std::optional<QRect>> area{TPosicaoJanela::DefineAreaTeste,
                                     std::optional<QRect>(GetParam())};
};

}  // namespace apoio
