// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program on a 1920 x 1080 screen at 150 %: 1280 x 720
// logical pixels, less a 32-pixel panel. Each window is opened as the student
// opens it, from the main menu, with what it opens in turn (the phasor window
// after the results, the converter after a conversion, module 5's results,
// database and editor windows, the file dialogs), and each one's frame must
// lie inside the free area with nothing in it cut.
//
// The offscreen platform frames a window with 2 pixels a side and no title
// bar; a window manager adds one. So a frame must also leave room for a title
// bar of kTitulo pixels, more than the window managers here draw at 150 %.
//
// The program's own main sets the screen and the scale factor, which must be
// fixed before the application exists.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Funcao.h"
#include "JanelasTestApoio.h"
#include "PastaTeste.h"
#include "Rtl.h"
#include "TFormMain.h"
#include "TInfosetTeste.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"
#include "VTApl.h"
#include "VTInfoset.h"
#include "VerificaEditsValor.h"

namespace {

// A 1920 x 1080 screen at 150 %, fixed before the application exists: the
// shared test main, which keeps what is already set, makes the application
// after every object of the program like this one has been made.
[[maybe_unused]] const bool kTelaEscalada = [] {
   setenv("QT_QPA_PLATFORM", "offscreen:configfile=" QV_TELA_1920X1080, 1);
   setenv("QT_SCALE_FACTOR", "1.5", 1);
   return true;
}();

}  // namespace

namespace {

constexpr int kPainel = 32;  // the desktop's panel, at the top
constexpr int kTitulo = 32;  // the title bar a window manager adds

QRect AreaLivre() {
   return QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, kPainel, 0, 0);
}

std::string Nome(const QWidget* janela) {
   return janela->metaObject()->className() + std::string(" \"") +
          janela->windowTitle().toStdString() + "\"";
}

bool DentroDeRolagem(const QWidget* w, const QWidget* janela) {
   for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
      if (qobject_cast<const QAbstractScrollArea*>(p))
         return true;
   return false;
}

// The frame inside the free area with room for a title bar, every control
// wholly inside its window and every layout given at least its minimum, so
// that no text or edit is cut; what a scroll area holds may scroll.
void VerificaInteira(QWidget* janela, const std::string& caso, QRect lugar = AreaLivre()) {
   const std::string nome = caso + ": " + Nome(janela);
   const QRect area = AreaLivre();
   const QRect quadro = janela->frameGeometry();
   EXPECT_TRUE(lugar.contains(quadro)) << nome << " at " << quadro.x() << "," << quadro.y() << " "
                                       << quadro.width() << "x" << quadro.height();
   EXPECT_LE(quadro.width(), area.width()) << nome;
   EXPECT_LE(quadro.height() + kTitulo, area.height()) << nome << " " << quadro.height();
   const QRect interior = janela->rect();
   for (QWidget* w : janela->findChildren<QWidget*>()) {
      // The controls of a window it owns (its phasor window) are checked with that window.
      if (!w->isVisibleTo(janela) || w->window() != janela || DentroDeRolagem(w, janela))
         continue;
      const std::string controle =
          nome + " / " + w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
      EXPECT_TRUE(interior.contains(QRect(w->mapTo(janela, QPoint(0, 0)), w->size()))) << controle;
      // A tool bar's own layout hides what does not fit behind its extension.
      if (const QLayout* l = w->layout(); l && !qobject_cast<QToolBar*>(w)) {
         EXPECT_GE(w->width(), l->minimumSize().width()) << controle;
         EXPECT_GE(w->height(), l->minimumSize().height()) << controle;
      }
   }
   if (const QLayout* l = janela->layout()) {
      EXPECT_GE(janela->width(), l->minimumSize().width()) << nome;
      EXPECT_GE(janela->height(), l->minimumSize().height()) << nome;
   }
}

// A companion (a phasor window) also over none of its window's edits.
void VerificaCompanheira(QWidget* janela, QWidget* companheira, const std::string& caso) {
   VerificaInteira(companheira, caso);
   const QRect f = companheira->frameGeometry();
   for (const QLineEdit* e : janela->findChildren<QLineEdit*>()) {
      if (!e->isVisibleTo(janela))
         continue;
      EXPECT_FALSE(f.intersects(QRect(e->mapToGlobal(QPoint(0, 0)), e->size())))
          << caso << ": " << Nome(companheira) << " over " << e->objectName().toStdString();
   }
}

template <class T>
T* Controle(QWidget* janela, const char* nome) {
   T* c = janela->findChild<T*>(QString::fromLatin1(nome));
   EXPECT_NE(c, nullptr) << Nome(janela) << " has no " << nome;
   return c;
}

// Runs what opens a modal window, and acao on it as soon as its event loop
// runs; the window is closed after acao.
void NoModal(const std::function<void()>& abre, const std::function<void(QWidget*)>& acao) {
   bool visto = false;
   QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal)
         return;
      visto = true;
      acao(modal);
      modal->close();
   });
   abre();
   EXPECT_TRUE(visto) << "no modal window opened";
}

// An exercise of modules 1 to 3, its results shown, and its phasor window.
void VerificaExercicio(QWidget* janela, const std::string& caso) {
   VerificaInteira(janela, caso);
   const QSet<QWidget*> antes = JanelasVisiveis();
   if (QAction* exibe = Controle<QAction>(janela, "ActionExibeCalculo"))
      exibe->trigger();
   QCoreApplication::processEvents();
   VerificaInteira(janela, caso + " with its results");
   for (QWidget* w : JanelasVisiveis() - antes)
      VerificaCompanheira(janela, w, caso);
   VerificaEditsValor(janela, caso);
}

// The converter with both the sequence and the matrix, after a conversion,
// beside its phasor window.
void VerificaConversor(QWidget* janela, const std::string& caso) {
   VerificaInteira(janela, caso);
   if (auto* mat = Controle<QAbstractButton>(janela, "CheckBoxMat"); mat && !mat->isChecked())
      mat->click();
   for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
      if (e->isVisibleTo(janela) && !e->isReadOnly() && e->objectName().startsWith("EditD"))
         e->setText(QStringLiteral("1"));
   }
   const QSet<QWidget*> antes = JanelasVisiveis();
   if (auto* converte = Controle<QAbstractButton>(janela, "ButtonConverter"))
      converte->click();
   QCoreApplication::processEvents();
   VerificaInteira(janela, caso + " after a conversion");
   const QSet<QWidget*> novas = JanelasVisiveis() - antes;
   EXPECT_EQ(novas.size(), 1) << caso << ": the phasor window";
   for (QWidget* w : novas)
      VerificaCompanheira(janela, w, caso);
   VerificaEditsValor(janela, caso);
}

// Module 5: the network window with a section, its results, the database
// window and the arrangement editor.
void VerificaRede(QWidget* janela, const std::string& caso) {
   VerificaInteira(janela, caso);
   auto* arranjo = Controle<QComboBox>(janela, "ComboBoxArranjo");
   ASSERT_TRUE(arranjo && arranjo->count() > 0) << caso;
   arranjo->setCurrentIndex(0);
   emit arranjo->activated(0);
   Controle<QLineEdit>(janela, "EditComprimento")->setText(QStringLiteral("10"));
   Controle<QAbstractButton>(janela, "ButtonInserirTrechoAtual")->click();
   VerificaInteira(janela, caso + " with a section");
   VerificaEditsValor(janela, caso);
   NoModal([&] { Controle<QAction>(janela, "ActionCalcularRede")->trigger(); },
           [&](QWidget* resultados) {
              VerificaInteira(resultados, caso + ", results");
              VerificaEditsValor(resultados, caso + ", results");
           });
   NoModal([&] { Controle<QAction>(janela, "ActionBDMatZ")->trigger(); },
           [&](QWidget* bdado) {
              VerificaInteira(bdado, caso + ", database");
              NoModal([&] { Controle<QAction>(bdado, "ActionInsere")->trigger(); },
                      [&](QWidget* editor) { VerificaInteira(editor, caso + ", editor"); });
           });
}

// The file dialogs of a window, as the study-case actions make them.
void VerificaDialogosArquivo(QWidget* janela, const std::string& pasta, const std::string& caso) {
   for (bool salvar : {false, true}) {
      DialogoArquivo d;
      d.janela = janela;
      d.pastaInicial = pasta;
      d.filtro = "Texto (*.dat)|*.dat|Todos (*.*)|*.*";
      d.extensaoPadrao = ".dat";
      std::unique_ptr<QFileDialog> dialogo = CriaDialogoArquivo(d, salvar);
      dialogo->show();
      QCoreApplication::processEvents();
      // Qt places a file dialog on the screen itself, where the offscreen
      // platform has no panel: its size must fit the free area, its place the
      // screen's.
      VerificaInteira(dialogo.get(), caso + (salvar ? ", save dialog" : ", open dialog"),
                      QGuiApplication::primaryScreen()->availableGeometry());
      dialogo->hide();
   }
}

class ScaledScreen : public ::testing::Test {
protected:
   TTroca<AvisoFn> aviso{DefineAviso, [](const std::string&) {}};
   TTroca<std::optional<QRect>> area{TPosicaoJanela::DefineAreaTeste,
                                     std::optional<QRect>(AreaLivre())};
};

// How a window that adapts to a short screen came up: its height, whether
// it changed its layout, and its frame.
struct TLeiaute {
   int altura = 0;
   bool adaptado = false;
   QRect quadro;
};

// The menu item whose path of captions ends with fim.
QAction* ItemDoMenu(QMenuBar* barra, const std::string& fim) {
   for (const auto& [acao, nome] : FolhasDoMenu(barra))
      if (nome.size() >= fim.size() && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0)
         return acao;
   ADD_FAILURE() << "no menu item " << fim;
   return nullptr;
}

// The converter, opened from the menu: its origin and destination side by
// side instead of one above the other.
TLeiaute Conversor(TFormMain& principal) {
   TLeiaute l;
   if (QAction* item = ItemDoMenu(principal.MainMenu(), "Conversão"))
      item->trigger();
   QWidget* conversor = principal.findChild<QWidget*>(QStringLiteral("FormMod04"));
   auto* paineis = conversor ? conversor->findChild<QBoxLayout*>("LayoutPaineis") : nullptr;
   EXPECT_TRUE(paineis && conversor->isVisible());
   if (!paineis)
      return l;
   l = {conversor->height(), paineis->direction() == QBoxLayout::LeftToRight,
        conversor->frameGeometry()};
   conversor->close();
   return l;
}

// The results of a network of one section, opened from the network window:
// the wattmeter readings under the currents instead of beside them.
TLeiaute Resultados(TFormMain& principal) {
   TLeiaute l;
   if (QAction* item =
           ItemDoMenu(principal.MainMenu(), "Cálculo de redes trifásicas desequilibradas"))
      item->trigger();
   QWidget* rede = principal.findChild<QWidget*>(QStringLiteral("FormMod05"));
   EXPECT_TRUE(rede && rede->isVisible());
   if (!rede)
      return l;
   auto* arranjo = Controle<QComboBox>(rede, "ComboBoxArranjo");
   if (!arranjo || arranjo->count() == 0) {
      ADD_FAILURE() << "no arrangement";
      return l;
   }
   arranjo->setCurrentIndex(0);
   emit arranjo->activated(0);
   Controle<QLineEdit>(rede, "EditComprimento")->setText(QStringLiteral("10"));
   Controle<QAbstractButton>(rede, "ButtonInserirTrechoAtual")->click();
   NoModal([&] { Controle<QAction>(rede, "ActionCalcularRede")->trigger(); },
           [&](QWidget* resultados) {
              const QWidget* leituras = Controle<QWidget>(resultados, "PanelWattimetros");
              const QWidget* correntes = Controle<QWidget>(resultados, "EditIaMod");
              l = {resultados->height(),
                   leituras && correntes && leituras->parentWidget() == correntes->parentWidget(),
                   resultados->frameGeometry()};
           });
   rede->close();
   return l;
}

// The frame inside the area, with room for a title bar.
void VerificaQuadro(const TLeiaute& l, const QRect& area) {
   EXPECT_TRUE(area.contains(l.quadro))
       << area.height() << ": " << l.quadro.y() << " " << l.quadro.height();
   EXPECT_LE(l.quadro.height() + kTitulo, area.height());
}

// The converter and the network's results keep their designed layout
// exactly where their designed height fits the area with the frame that the
// title allowance reserves, and change it where one pixel less is free: on
// 1920 x 1080, 1366 x 768 and 1280 x 800 screens they come up as designed,
// as they always have; on the free area of a 1920 x 1080 screen at 150 %
// they adapt, as they always have, and fit with a title bar as tall as a
// window manager draws there.
TEST_F(ScaledScreen, TheConverterAndTheResultsAdaptExactlyWhereTheirFrameWouldNotFit) {
   const struct {
      const char* nome;
      TLeiaute (*abre)(TFormMain&);
   } janelas[] = {{"converter", Conversor}, {"results", Resultados}};
   const struct {
      QRect area;
      bool adaptado;
   } telas[] = {{QRect(0, 0, 1920, 1080), false},
                {QRect(0, 0, 1366, 768), false},
                {QRect(0, 0, 1280, 800), false},
                {AreaLivre(), true}};
   for (const auto& j : janelas) {
      SCOPED_TRACE(j.nome);
      TLeiaute projeto;
      for (const auto& t : telas) {
         TTroca tela(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(t.area));
         TFormMain principal;
         principal.show();
         const TLeiaute l = j.abre(principal);
         VerificaQuadro(l, t.area);
         EXPECT_EQ(l.adaptado, t.adaptado) << t.area.height() << ": " << l.altura;
         if (!t.adaptado) {
            EXPECT_TRUE(projeto.altura == 0 || l.altura == projeto.altura) << t.area.height();
            projeto = l;
         }
      }
      ASSERT_GT(projeto.altura, 0);
      const int justa = projeto.altura + TPosicaoJanela::MolduraMinima;
      for (const int altura : {justa, justa - 1}) {
         TTroca tela(TPosicaoJanela::DefineAreaTeste,
                     std::optional<QRect>(QRect(0, 0, 1920, altura)));
         TFormMain principal;
         principal.show();
         const TLeiaute l = j.abre(principal);
         VerificaQuadro(l, QRect(0, 0, 1920, altura));
         EXPECT_EQ(l.adaptado, altura < justa) << altura;
         EXPECT_EQ(l.altura == projeto.altura, altura == justa) << altura;
      }
   }
}

TEST_F(ScaledScreen, TheScreenIs1280x720LogicalPixels) {
   const QScreen* tela = QGuiApplication::primaryScreen();
   ASSERT_NE(tela, nullptr);
   EXPECT_EQ(tela->geometry().size(), QSize(1280, 720));
   EXPECT_DOUBLE_EQ(tela->devicePixelRatio(), 1.5);
}

TEST_F(ScaledScreen, EveryWindowFitsWhole) {
   TFormMain principal;
   // Help folders of its own, so that every viewer opens on this folder.
   PastaTeste pasta;
   for (const char* ajuda : {"Livro", "Autores", "Manual", "Programa"})
      ASSERT_TRUE(ForceDirectories(pasta.Arquivo(std::string("Help/") + ajuda)));
   const std::string estudos = BuscaObjeto<VTInfoset>(principal.Apl())->GetDirBase() + "/Estudos";
   principal.show();
   QCoreApplication::processEvents();
   VerificaInteira(&principal, "main window");

   const auto folhas = FolhasDoMenu(principal.MainMenu());
   ASSERT_GE(folhas.size(), 20U);
   bool dialogos = false;
   for (const auto& [acao, nome] : folhas) {
      if (acao->objectName().contains(QLatin1String("Fechar")))
         continue;
      const std::string& caso = nome;
      const bool ajuda = acao->objectName().startsWith(QLatin1String("ActionSobre")) ||
                         acao->objectName() == QLatin1String("ActionManual");
      if (ajuda && BuscaObjeto<VTInfoset>(principal.Apl())->GetDirBase() != pasta.Caminho()) {
         TrocaPorInfosetTeste(principal.Apl(), pasta.Caminho());
      }
      bool modal = false;
      // Stopped once the item's handler has returned: a modeless window's own
      // modal dialogs are checked by its own steps.
      QTimer vigia;
      vigia.setSingleShot(true);
      QObject::connect(&vigia, &QTimer::timeout, [&] {
         QWidget* janela = QApplication::activeModalWidget();
         if (!janela)
            return;
         modal = true;
         if (!janela->inherits("TFormExercicio")) {
            VerificaInteira(janela, caso);
            janela->close();
            return;
         }
         VerificaExercicio(janela, caso);
         if (!dialogos) {
            VerificaDialogosArquivo(janela, estudos, caso);
            dialogos = true;
         }
         janela->close();
      });
      vigia.start(0);
      const QSet<QWidget*> antes = JanelasVisiveis();
      acao->trigger();
      QCoreApplication::processEvents();
      vigia.stop();
      if (modal)
         continue;
      const QSet<QWidget*> novas = JanelasVisiveis() - antes;
      ASSERT_EQ(novas.size(), 1) << caso;
      QWidget* janela = *novas.begin();
      if (janela->inherits("TFormMod04"))
         VerificaConversor(janela, caso);
      else if (janela->inherits("TFormMod05"))
         VerificaRede(janela, caso);
      else
         VerificaInteira(janela, caso);
      for (QWidget* w : JanelasVisiveis() - antes)
         if (w != &principal)
            w->close();
      QCoreApplication::processEvents();
   }
   EXPECT_TRUE(dialogos);
}

}  // namespace
