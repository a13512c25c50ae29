// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise window of the module and its phasor window lie wholly inside
// the screen's available area, on the screens students have; the phasor
// window covers none of the window's edits and its labels collide with
// nothing. Every window reads to the keyboard and the screen reader.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ExercicioTestApoio.h"
#include "Mod01Config.h"
#include "TFormEst_VI.h"
#include "TFormEst_VV.h"
#include "TFormTri_II.h"
#include "TFormTri_VI.h"
#include "TFormW.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"

namespace {

using TCria = std::function<std::unique_ptr<TFormExercicio>(VTApl*)>;

template <class T>
TCria Cria() {
   return [](VTApl* apl) { return NovaJanela<T>(apl, kPastaEstudosMod01); };
}

// Every exercise window of the module, for every check below.
const std::pair<const char*, TCria> kJanelas[] = {
    {"Est_VV", Cria<TFormEst_VV>()}, {"Est_VI", Cria<TFormEst_VI>()},
    {"Tri_II", Cria<TFormTri_II>()}, {"Tri_VI", Cria<TFormTri_VI>()},
    {"W", Cria<TFormW>()},
};

using apoio::RetanguloExterno;
using WindowsOnScreen = apoio::TTelaTeste;

// Every window, on cases of several seeds: named values, one Tab cycle in
// reading order, a right and a wrong answer marked apart.
TEST(Mod01Windows, EveryWindowReadsToTheKeyboardAndTheScreenReader) {
   VerificaAcessoJanelas(kJanelas);
}

TEST_P(WindowsOnScreen, EveryWindowAndItsPhasorWindowStayInsideAndOffTheEdits) {
   const QRect area = GetParam();
   for (const auto& [nome, cria] : kJanelas) {
      TAmbienteExercicio amb;
      RandSeed(3);
      auto form = cria(amb.apl);
      form->GeraCasoInicial();
      EXPECT_TRUE(area.contains(RetanguloExterno(form.get()))) << nome;
      form->show();
      // Drawn cases, each with its own diagram and labels.
      for (unsigned semente = 1; semente <= 12; ++semente) {
         RandSeed(semente);
         form->GeraCasoInicial();
         ExibeResultados(*form);
         const std::string caso = std::string(nome) + " seed " + std::to_string(semente);
         EXPECT_TRUE(area.contains(RetanguloExterno(form.get()))) << caso;
         apoio::VerificaBarraStatus(*form, caso);
         if (auto* comFasor = dynamic_cast<TFormExercicioFasor*>(form.get())) {
            apoio::VerificaJanelaFasor(form.get(), comFasor->PM_GetFormFasor(), amb.fasores, area,
                                       caso);
         }
      }
   }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsOnScreen,
                         ::testing::Values(QRect(0, 0, 1280, 800), QRect(0, 0, 1366, 768),
                                           QRect(0, 0, 1920, 1080)));

// The twin windows head each column of magnitudes and angles (or resistances
// and reactances) with its own label, centred over the column's edits.
TEST(TwinWindows, EachColumnHasItsOwnHeading) {
   const std::pair<const char*, TCria> janelas[] = {
       {"Est_VV", Cria<TFormEst_VV>()},
       {"Est_VI", Cria<TFormEst_VI>()},
       {"Tri_II", Cria<TFormTri_II>()},
       {"Tri_VI", Cria<TFormTri_VI>()},
   };
   for (const auto& [nome, cria] : janelas) {
      TAmbienteExercicio amb;
      auto form = cria(amb.apl);
      form->GeraCasoInicial();
      form->show();
      int cabecalhos = 0;
      std::map<QString, QRect> alinhadas;  // heading without its panel: the edit under it
      for (const QLabel* rotulo : form->findChildren<QLabel*>()) {
         const QString texto = rotulo->text();
         if (!texto.startsWith(QStringLiteral("Módulo")) &&
             !texto.startsWith(QStringLiteral("Fase")) &&
             !texto.startsWith(QStringLiteral("Resist")) &&
             !texto.startsWith(QStringLiteral("Reat")))
            continue;
         const std::string caso = std::string(nome) + "/" + rotulo->objectName().toStdString();
         ++cabecalhos;
         EXPECT_FALSE(texto.contains(QStringLiteral("  "))) << caso << ": one heading a column";
         // The edit of the next row in the heading's grid column.
         auto* grade = qobject_cast<QGridLayout*>(rotulo->parentWidget()->layout());
         ASSERT_NE(grade, nullptr) << caso;
         int linha = 0, coluna = 0, linhas = 0, colunas = 0;
         grade->getItemPosition(grade->indexOf(rotulo), &linha, &coluna, &linhas, &colunas);
         EXPECT_EQ(colunas, 1) << caso;
         QLayoutItem* abaixo = grade->itemAtPosition(linha + 1, coluna);
         auto* edit = abaixo ? qobject_cast<QLineEdit*>(abaixo->widget()) : nullptr;
         ASSERT_NE(edit, nullptr) << caso;
         EXPECT_LE(std::abs(rotulo->geometry().center().x() - edit->geometry().center().x()), 1)
             << caso;
         EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(texto), edit->width()) << caso;
         // The phase and line panels' columns line up.
         QString chave = rotulo->objectName();
         for (const char* painel : {"PanelValorFase", "PanelValorLinha"})
            chave.remove(QLatin1String(painel));
         const QRect r(edit->mapTo(form.get(), QPoint(0, 0)), edit->size());
         const auto [it, novo] = alinhadas.try_emplace(chave, r);
         EXPECT_EQ(r.left(), it->second.left()) << caso;
         EXPECT_EQ(r.width(), it->second.width()) << caso;
      }
      EXPECT_GE(cabecalhos, 8) << nome;
   }
}

// The power window is fixed in size: every row must still show whole.
TEST(WWindow, EveryEditIsAtLeastAsTallAsItsFont) {
   TAmbienteExercicio amb;
   TFormW form(nullptr, amb.apl, kPastaEstudosMod01, nullptr);
   form.GeraCasoInicial();
   form.show();
   EXPECT_EQ(form.minimumSize(), form.maximumSize());
   for (QLineEdit* e : form.findChildren<QLineEdit*>()) {
      EXPECT_GE(e->height(), e->fontMetrics().height() + 2) << e->objectName().toStdString();
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QStringLiteral("-00000000.000")))
          << e->objectName().toStdString();
   }
   for (QComboBox* c : form.findChildren<QComboBox*>())
      EXPECT_GE(c->height(), c->fontMetrics().height()) << c->objectName().toStdString();
}

// On a short screen (1280 x 720 less a panel) the power window's rows draw
// closer until its frame fits, every control whole; a tall screen keeps the
// designed spacing.
TEST(WWindow, ShortScreenDrawsTheRowsCloser) {
   TAmbienteExercicio amb;
   const QRect areas[] = {QRect(0, 0, 1920, 1080), QRect(0, 32, 1280, 688)};
   int alturas[2] = {};
   for (int k = 0; k < 2; ++k) {
      const TTroca telaTeste(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(areas[k]));
      TFormW form(nullptr, amb.apl, kPastaEstudosMod01, nullptr);
      form.GeraCasoInicial();
      form.show();
      alturas[k] = form.height();
      EXPECT_LE(TPosicaoJanela::TamanhoExterno(&form).height(), areas[k].height()) << k;
      EXPECT_GE(form.height(), form.layout()->minimumSize().height()) << k;
      const QRect dentro = form.rect();
      for (const QWidget* w : form.findChildren<QWidget*>()) {
         if (!w->isVisibleTo(&form))
            continue;
         EXPECT_TRUE(dentro.contains(QRect(w->mapTo(&form, QPoint(0, 0)), w->size())))
             << k << " " << w->objectName().toStdString();
      }
   }
   EXPECT_LT(alturas[1], alturas[0]);
}

}  // namespace
