// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "Funcao.h"
#include "PastaTeste.h"
#include "TFormMain.h"
#include "TInfosetTeste.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"
#include "Teclado.h"
#include "VTApl.h"
#include "VTArranjos.h"
#include "VTFasores.h"
#include "VTInfoset.h"
#include "VerificaAcessibilidade.h"
#include "VerificaArvoreAcessivel.h"

namespace {

class MainTest : public ::testing::Test {
protected:
   static QStringList Titulos(const QMenuBar* barra) {
      QStringList t;
      for (const QAction* a : barra->actions())
         t << TextoSemMnemonico(a->text());
      return t;
   }

   std::vector<std::string> avisos;
   TTroca<AvisoFn> aviso{DefineAviso, [this](const std::string& t) { avisos.push_back(t); }};
   // A tall screen: the designed layout, which a short screen compacts.
   TTroca<std::optional<QRect>> area{TPosicaoJanela::DefineAreaTeste,
                                     std::optional<QRect>(QRect(0, 0, 1920, 1080))};
};

}  // namespace

TEST_F(MainTest, LayoutCaptionAndMenus) {
   TFormMain janela;
   EXPECT_EQ(janela.objectName(), "FormMain");
   EXPECT_EQ(janela.windowTitle(), "Quelvar [Orvanta]");
   QMenuBar* barra = janela.MainMenu();
   ASSERT_NE(barra, nullptr);
   EXPECT_EQ(barra->objectName(), "MainMenu");
   const QStringList titulos = Titulos(barra);
   ASSERT_GE(titulos.size(), 2);
   EXPECT_EQ(titulos.first(), "   Fechar     ");
   EXPECT_EQ(titulos.last(), "Ajuda");
   // Module 2 right after module 3 and before module 5.
   const qsizetype mod02 = titulos.indexOf(QString::fromUtf8("Comp. Simétricas     "));
   ASSERT_GE(mod02, 0);
   EXPECT_EQ(mod02, titulos.indexOf("Valores PU     ") + 1);
   EXPECT_EQ(titulos.indexOf(QString::fromUtf8("Trifásicos Deseq.     ")), mod02 + 1);

   auto* ajuda = janela.findChild<QMenu*>("MenuItemAjuda");
   ASSERT_NE(ajuda, nullptr);
   QStringList itens, nomes;
   for (const QAction* a : ajuda->actions()) {
      itens << (a->isSeparator() ? "-" : TextoSemMnemonico(a->text()));
      nomes << a->objectName();
   }
   EXPECT_EQ(itens, (QStringList{"Sobre o livro...", "Sobre os autores...",
                                 "Sobre o programa Quelvar...", "-", "Manual do Usuário"}));
   EXPECT_EQ(nomes, (QStringList{"SobreoLivro1", "SobreosAutores1", "SobreoProgramaQuelvar1", "N2",
                                 "ManualdoUsurio1"}));

   auto* botao = janela.findChild<QToolButton*>("ToolButton12");
   ASSERT_NE(botao, nullptr);
   EXPECT_EQ(botao->defaultAction()->objectName(), "ActionManual");
   EXPECT_EQ(janela.findChild<QAction*>("ActionClose")->toolTip(), "Sair do programa 'Quelvar'");

   auto* painel = janela.findChild<QWidget*>("PanelMain");
   EXPECT_EQ(painel->size(), QSize(781, 655));
}

// A short screen (1280 x 720 less a panel): the panel gives up only the
// height the frame lacks, the logo stays whole and centred below the tool
// bar, the width stands; a screen shorter still stops at the logo's room.
TEST_F(MainTest, ShortScreenLowersOnlyThePanel) {
   struct Caso {
      int altura;
      bool cabe;
   };
   for (const Caso c : {Caso{688, true}, Caso{400, false}}) {
      TTroca tela(TPosicaoJanela::DefineAreaTeste,
                  std::optional<QRect>(QRect(0, 32, 1280, c.altura)));
      TFormMain janela;
      auto* painel = janela.findChild<QWidget*>("PanelMain");
      auto* logo = janela.findChild<QLabel*>("ImageLogo");
      auto* barra = janela.findChild<QToolBar*>("ToolBar");
      ASSERT_NE(barra, nullptr);
      EXPECT_EQ(painel->width(), 781) << c.altura;
      EXPECT_LT(painel->height(), 655) << c.altura;
      const int externo = TPosicaoJanela::TamanhoExterno(&janela).height();
      if (c.cabe) {
         // Only what the frame lacks, with at least 36 pixels of frame.
         EXPECT_LE(externo, c.altura);
         EXPECT_EQ(janela.height() + std::max(36, externo - janela.height()), c.altura);
      } else {
         EXPECT_GT(externo, c.altura);
         EXPECT_EQ(painel->height(), logo->height() + 2 * (barra->geometry().bottom() + 1));
      }
      EXPECT_GT(logo->y(), barra->geometry().bottom()) << c.altura;
      EXPECT_LE(logo->geometry().bottom(), painel->rect().bottom()) << c.altura;
      EXPECT_EQ(logo->x(), (painel->width() - logo->width()) / 2) << c.altura;
   }
}

// A screen reader meets the window's one control by Tab, with the focus on
// it from the start, and nothing of the window by its role alone: the panel
// is passed over, the logo and the tool bar are named.
TEST_F(MainTest, TheManualButtonHasTheFocusAndNothingIsUnnamed) {
   TFormMain janela;
   janela.show();
   janela.activateWindow();
   ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
   auto* botao = janela.findChild<QToolButton*>("ToolButton12");
   ASSERT_NE(botao, nullptr);
   EXPECT_EQ(QApplication::focusWidget(), botao);
   EXPECT_EQ(CicloTab(&janela), QList<QWidget*>{botao});
   EXPECT_EQ(ControlesSemNome(&janela).join("; ").toStdString(), "");
   EXPECT_EQ(NomeAcessivel(janela.findChild<QLabel*>("ImageLogo")), "Logotipo do Quelvar");
   // The bar by the caption it was designed with.
   EXPECT_EQ(NomeAcessivel(janela.findChild<QToolBar*>("ToolBar")), "ToolBar");
   QAccessibleInterface* painel =
       QAccessible::queryAccessibleInterface(janela.findChild<QWidget*>("PanelMain"));
   ASSERT_NE(painel, nullptr);
   EXPECT_EQ(painel->role(), QAccessible::Client);
}

TEST_F(MainTest, FecharTriggersTheCloseAction) {
   TFormMain janela;
   janela.show();
   ASSERT_TRUE(janela.isVisible());
   QAction* fechar = janela.findChild<QAction*>("MenuItemFechar");
   ASSERT_NE(fechar, nullptr);
   fechar->trigger();
   EXPECT_FALSE(janela.isVisible());
}

TEST_F(MainTest, LogoIsCentredInThePanel) {
   TFormMain janela;
   auto* painel = janela.findChild<QWidget*>("PanelMain");
   auto* logo = janela.findChild<QLabel*>("ImageLogo");
   ASSERT_NE(logo, nullptr);
   EXPECT_EQ(logo->size(), QSize(337, 470));
   struct Caso {
      QSize painel;
      QPoint esperado;
   };
   const Caso casos[] = {
       {{781, 655}, {222, 92}},
       {{300, 655}, {0, 92}},   // narrower than the logo
       {{781, 400}, {222, 0}},  // lower than the logo
       {{338, 471}, {0, 0}},    // one pixel to spare truncates to 0
   };
   for (const Caso& c : casos) {
      painel->setMinimumSize(0, 0);
      painel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      painel->resize(c.painel);
      janela.FormResize();
      EXPECT_EQ(logo->pos(), c.esperado) << c.painel.width() << "x" << c.painel.height();
   }
}

// The module windows are the main window's Qt children, their one owner.
// They go in the factories' order and before the registry, which they and
// their exercise windows use until they are gone; one freed first is gone
// from the main window's care, and the others still go once, in order.
TEST_F(MainTest, ModuleWindowsGoOnceBeforeTheRegistryInEitherOrder) {
   const QStringList ordem = {"TFormMod01", "TFormMod03", "TFormMod02", "FormMod05", "FormMod04"};
   for (const QString& primeiro : QStringList{QString(), "FormMod04", "TFormMod01"}) {
      SCOPED_TRACE(primeiro.toStdString());
      auto principal = std::make_unique<TFormMain>();
      TFormMain* p = principal.get();
      QStringList fins;
      bool comRegistro = true;
      const auto registro = [p] { return p->Apl() && BuscaObjeto<VTInfoset>(p->Apl()); };
      for (const QString& nome : ordem) {
         QWidget* modulo = p->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly);
         ASSERT_NE(modulo, nullptr) << nome.toStdString();
         QObject::connect(modulo, &QObject::destroyed, [&, nome] {
            fins << nome;
            comRegistro = comRegistro && registro();
         });
      }
      // An exercise of module 1, opened from the menu, goes with its module.
      QWidget* exercicio = nullptr;
      QTimer::singleShot(0, [&exercicio] {
         exercicio = QApplication::activeModalWidget();
         if (exercicio)
            exercicio->close();
      });
      p->show();
      p->findChild<QAction*>("ActionPotencia")->trigger();
      ASSERT_NE(exercicio, nullptr);
      EXPECT_EQ(exercicio->windowIcon().cacheKey(), p->windowIcon().cacheKey());
      bool exercicioFoi = false;
      QObject::connect(exercicio, &QObject::destroyed, [&] {
         exercicioFoi = true;
         comRegistro = comRegistro && registro();
      });

      QStringList esperado = ordem;
      if (!primeiro.isEmpty()) {
         delete p->findChild<QWidget*>(primeiro, Qt::FindDirectChildrenOnly);
         EXPECT_EQ(fins, QStringList{primeiro});
         esperado.removeOne(primeiro);
         esperado.prepend(primeiro);
      }
      principal.reset();
      EXPECT_EQ(fins, esperado);
      EXPECT_TRUE(exercicioFoi);
      EXPECT_TRUE(comRegistro);
   }
}

TEST_F(MainTest, SharedObjectsAreRegisteredInOrder) {
   TFormMain janela;
   VTApl* apl = janela.Apl();
   ASSERT_NE(apl, nullptr);
   // The root class finds the first registered object: the info set.
   EXPECT_EQ(apl->GetObjectW(TObject::ClassRef()), BuscaObjeto<VTInfoset>(apl));
   EXPECT_NE(BuscaObjeto<VTArranjos>(apl), nullptr);
   EXPECT_NE(BuscaObjeto<VTFasores>(apl), nullptr);
   EXPECT_FALSE(BuscaObjeto<VTInfoset>(apl)->GetDirBase().empty());
}

// The start-up cases, read through the main window's own operation with an
// info set whose base directory is a test folder: each report comes once and
// names the file, and a damaged line leaves the others read.
TEST_F(MainTest, ReadingTheArrangementsAtStartUp) {
   const std::string cabecalho =
       "TipoRede; ClasseTensao; TipoCondutor; Bitola; Configuracao; Transposicao; R11; X11; R12; "
       "X12; "
       "R13; X13; R21; X21; R22; X22; R23; X23; R31; X31; R32; X32; R33; X33\n";
   auto linha = [](const std::string& nome) {
      std::string l = nome + "; 13.8 kV; CAA; 4/0; H; 1";
      for (int i = 0; i < 18; ++i)
         l += "; 0.10000000";
      return l + "\n";
   };
   struct Caso {
      const char* nome;
      bool arquivo;
      std::string conteudo;
      bool resposta;
      std::vector<std::string> avisos;  // what each message says, after the file's name
      std::vector<std::string> tipos;
   };
   std::string comVirgula = linha("L5");
   comVirgula.replace(comVirgula.find("0.1"), 3, "0,1");
   const Caso casos[] = {
       {"missing file",
        false,
        "",
        false,
        {"Não foi encontrado o arquivo de configuração de arranjos"},
        {}},
       {"header only", true, cabecalho, true, {" não tem nenhum arranjo cadastrado."}, {}},
       {"a blank line after the fourth",
        true,
        cabecalho + linha("L1") + linha("L2") + linha("L3") + linha("L4") + "\n" + linha("L5"),
        false,
        {" não foi lido por inteiro.\nLinha 6: está em branco.\n"},
        {"L1", "L2", "L3", "L4", "L5"}},
       {"a decimal comma",
        true,
        cabecalho + linha("L1") + linha("L2") + linha("L3") + linha("L4") + comVirgula +
            linha("L6"),
        false,
        {" não foi lido por inteiro.\nLinha 6: o valor \"0,10000000\" da coluna R11 não é um "
         "número "
         "válido.\n"},
        {"L1", "L2", "L3", "L4", "L6"}},
       {"three arrangements",
        true,
        cabecalho + linha("L1") + linha("L2") + linha("L3"),
        true,
        {},
        {"L1", "L2", "L3"}},
   };
   TFormMain janela;
   VTApl* apl = janela.Apl();
   VTInfoset* original = BuscaObjeto<VTInfoset>(apl);
   apl->Remove(original);
   delete original;
   for (const Caso& c : casos) {
      PastaTeste pasta;
      ForceDirectories(pasta.Arquivo("Dat"));
      if (c.arquivo)
         pasta.Grava("Dat/Arranjo.csv", c.conteudo);
      auto* info = new TInfosetTeste(pasta.Caminho());
      apl->Add(info);
      VTArranjos* arranjos = BuscaObjeto<VTArranjos>(apl);
      while (!arranjos->PM_GetLista()->empty())
         arranjos->ExcluiArranjo(arranjos->PM_GetLista()->front());
      avisos.clear();

      EXPECT_EQ(janela.LeArranjos(), c.resposta) << c.nome;
      if (c.arquivo) {
         ASSERT_EQ(avisos.size(), c.avisos.size()) << c.nome;
         for (size_t k = 0; k < avisos.size(); ++k) {
            const std::string inicio = "O arquivo de configuração de arranjos " +
                                       pasta.Arquivo("Dat/Arranjo.csv") + c.avisos[k];
            EXPECT_EQ(avisos[k].rfind(inicio, 0), 0u) << c.nome << ": " << avisos[k];
         }
      } else {
         EXPECT_EQ(avisos, c.avisos) << c.nome;
      }
      std::vector<std::string> tipos;
      for (const VTArranjo* a : *arranjos->PM_GetLista())
         tipos.push_back(a->TipoRede);
      EXPECT_EQ(tipos, c.tipos) << c.nome;
      apl->Remove(info);
      delete info;
   }
}

TEST_F(MainTest, TheShippedDatabaseIsLoadedAtStartUp) {
   TFormMain janela;
   EXPECT_TRUE(avisos.empty());
   EXPECT_FALSE(BuscaObjeto<VTArranjos>(janela.Apl())->PM_GetLista()->empty());
}

TEST_F(MainTest, EveryHelpCommandOpensAWindowOfItsOwn) {
   auto janelas = [](const char* classe) {
      int n = 0;
      for (QWidget* w : QApplication::topLevelWidgets())
         if (w->inherits(classe) && w->isVisible())
            ++n;
      return n;
   };
   {
      TFormMain janela;
      // The viewers look for their documents under a test folder of their own,
      // so nothing is unscrambled into the program's "Tmp".
      PastaTeste pasta;
      for (const char* p : {"Help/Livro", "Help/Manual", "Tmp"})
         ForceDirectories(pasta.Arquivo(p));
      TrocaPorInfosetTeste(janela.Apl(), pasta.Caminho());
      janela.show();
      QAction* livro = janela.findChild<QAction*>("SobreoLivro1");
      ASSERT_NE(livro, nullptr);
      livro->trigger();
      livro->trigger();
      EXPECT_EQ(janelas("TFormLivro"), 2);
      janela.findChild<QToolButton*>("ToolButton12")->click();
      EXPECT_EQ(janelas("TFormManual"), 1);
      // Closing the main window with help windows open frees them with it.
   }
   EXPECT_EQ(janelas("TFormLivro"), 0);
   EXPECT_EQ(janelas("TFormManual"), 0);
}

TEST_F(MainTest, PerUnitValuesFollowModuleOne) {
   TFormMain janela;
   const QStringList titulos = Titulos(janela.MainMenu());
   const qsizetype mod01 = titulos.indexOf("Trifásicos Equil.     ");
   ASSERT_GE(mod01, 0);
   EXPECT_EQ(titulos.indexOf("Valores PU     "), mod01 + 1);
}

// The main window in the program's font, centred on the screen, and the hint
// of "Ajuda" shown over the menu bar's item itself.
TEST_F(MainTest, FontCentreAndMenuBarHints) {
   TFormMain janela;
   EXPECT_EQ(janela.font().family(), "Segoe UI");
   EXPECT_EQ(janela.font().pointSize(), 9);
   const QRect area = TPosicaoJanela::AreaDisponivel(&janela);
   if (area.width() >= janela.width() && area.height() >= janela.height()) {
      EXPECT_LE(std::abs(janela.geometry().center().x() - area.center().x()), 1);
      EXPECT_LE(std::abs(janela.geometry().center().y() - area.center().y()), 1);
   }
   janela.show();
   QMenuBar* barra = janela.MainMenu();
   auto dicaEm = [barra](const QString& item) {
      for (QAction* a : barra->actions()) {
         if (TextoSemMnemonico(a->text()) != item)
            continue;
         const QPoint centro = barra->actionGeometry(a).center();
         QHelpEvent evento(QEvent::ToolTip, centro, barra->mapToGlobal(centro));
         QApplication::sendEvent(barra, &evento);
         return QToolTip::isVisible() ? QToolTip::text() : QString();
      }
      return QString("(no item)");
   };
   // An item without a hint shows none (first: a hint shown fades only later).
   EXPECT_EQ(dicaEm("Conversão     "), "");
   EXPECT_EQ(dicaEm("Ajuda"), "Informações sobre o programa Quelvar");
   EXPECT_EQ(dicaEm("   Fechar     "), "Sair do programa 'Quelvar'");
}
