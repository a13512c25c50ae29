// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window reads on a light and on a dark palette: each is opened from the
// main menu as the student opens it, driven through its answers (wrong, then
// right), its phasors, its database and its editor, and every text it shows
// is checked against the background it is drawn on.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <fstream>
#include <optional>
#include <string>

#include "Funcao.h"
#include "JanelasTestApoio.h"
#include "PastaTeste.h"
#include "Rtl.h"
#include "TFormMain.h"
#include "TInfosetTeste.h"
#include "TTroca.h"
#include "VerificaContraste.h"

namespace {

// Each answer edit gets the text its computed twin shows, so that the next
// check finds it right.
void RespondeCerto(QWidget* janela) {
   for (QLineEdit* u : janela->findChildren<QLineEdit*>()) {
      if (u->isReadOnly())
         continue;
      QString nome = u->objectName();
      if (nome.startsWith(QLatin1String("EditUsuario")))
         nome.replace(0, 11, QStringLiteral("EditCalculo"));
      else if (nome.startsWith(QLatin1String("EditU")))
         nome.replace(0, 5, QStringLiteral("EditC"));
      else
         continue;
      if (auto* calculo = janela->findChild<QLineEdit*>(nome))
         u->setText(calculo->text().trimmed());
   }
}

// What a window opens, in the order a student meets it.
const char* const kAcoes[] = {"ActionExibeCalculo", "ActionCalcularRede", "ActionBDMatZ",
                              "ActionInsere"};

void Explora(QWidget* janela, const std::string& nome, int profundidade);

// Runs acao and checks every window it opens: a modal one while it is open
// (then closed), a modeless one once acao returns.
void Abre(const std::function<void()>& acao, const std::string& nome, int profundidade) {
   QWidget* modalAntes = QApplication::activeModalWidget();
   const QSet<QWidget*> antes = JanelasVisiveis();
   QTimer::singleShot(0, [=] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal != modalAntes) {
         Explora(modal, nome, profundidade + 1);
         modal->close();
      }
   });
   acao();
   QCoreApplication::processEvents();
   for (QWidget* w : JanelasVisiveis() - antes)
      if (w->isVisible())
         Explora(w, nome + " > " + w->windowTitle().toStdString(), profundidade + 1);
}

void Explora(QWidget* janela, const std::string& nome, int profundidade) {
   janela->show();
   QCoreApplication::processEvents();
   VerificaContraste(janela, nome);
   if (profundidade > 3)
      return;
   for (const char* nomeAcao : kAcoes) {
      auto* a = janela->findChild<QAction*>(QString::fromLatin1(nomeAcao));
      if (!a || !a->isEnabled())
         continue;
      Abre([a] { a->trigger(); }, nome + " > " + nomeAcao, profundidade);
      if (std::string(nomeAcao) == "ActionExibeCalculo") {
         // Wrong answers above, right ones now.
         RespondeCerto(janela);
         Abre([a] { a->trigger(); }, nome + " > answered right", profundidade);
      }
   }
   for (QPushButton* b : janela->findChildren<QPushButton*>()) {
      if (TextoSemMnemonico(b->text()) == QLatin1String("Converter") && b->isEnabled())
         Abre([b] { b->click(); }, nome + " > Converter", profundidade);
   }
}

class CoresTest : public ::testing::TestWithParam<bool> {
protected:
   void SetUp() override {
      if (GetParam())
         paleta.emplace(TrocaPaleta, PaletaEscura());
   }
   std::optional<TTroca<QPalette>> paleta;
   TTroca<AvisoFn> aviso{DefineAviso, [](const std::string&) {}};
};

TEST_P(CoresTest, EveryWindowReadsOnThePalette) {
   PastaTeste pasta;
   // The viewers list their documents; empty ones are enough for the list.
   for (const char* documento :
        {"Help/Livro/Apresentação_do_Livro.qvd", "Help/Autores/Apresentação_dos_Autores.qvd",
         "Help/Manual/Apresentação.qvd", "Help/Manual/Módulo_1__Trifásicos_Equilibrados.qvd",
         "Help/Programa/Quelvar.qvd"}) {
      const std::string arquivo = pasta.Arquivo(documento);
      ASSERT_TRUE(ForceDirectories(ExtractFileDir(arquivo)));
      std::ofstream(arquivo, std::ios::binary);
   }
   TFormMain principal;
   TrocaPorInfosetTeste(principal.Apl(), pasta.Caminho());
   principal.show();
   VerificaContraste(&principal, "main window");

   const auto folhas = FolhasDoMenu(principal.MainMenu());
   ASSERT_GT(folhas.size(), 20u);
   for (const auto& [acao, nome] : folhas) {
      if (acao->objectName() == QLatin1String("MenuItemFechar") || nome == "Fechar")
         continue;
      Abre([acao = acao] { acao->trigger(); }, nome, 0);
      for (QWidget* w : QApplication::topLevelWidgets())
         if (w != &principal)
            w->hide();
   }
}

INSTANTIATE_TEST_SUITE_P(Palettes, CoresTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                            return info.param ? "Dark" : "Light";
                         });

}  // namespace
