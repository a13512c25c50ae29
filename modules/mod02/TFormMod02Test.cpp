// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod02.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "ExercicioTestApoio.h"
#include "TFormCorrente.h"
#include "TFormPotencia.h"
#include "TFormTensao.h"
#include "TFormTrafoDY.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"
#include "Teclado.h"

namespace {

using apoio::FechaJanelaModal;
using ModuloMod02 = apoio::TModuloTeste<TFormMod02>;

TEST_F(ModuloMod02, MenuVaiParaOMenuPrincipal) {
   ASSERT_EQ(barra->actions().size(), 2);
   QAction* item = barra->actions()[1];
   EXPECT_EQ(TextoSemMnemonico(item->text()).toStdString(), "Comp. Simétricas     ");
   QMenu* menu = item->menu();
   ASSERT_NE(menu, nullptr);
   EXPECT_EQ(menu->toolTip().toStdString(), "Exercícios de Componentes Simétricas");
   const auto acoes = menu->actions();
   ASSERT_EQ(acoes.size(), 4);
   const char* itens[][2] = {{"ActionTensao", "Tensões"},
                             {"ActionCorrente", "Correntes"},
                             {"ActionPotencia", "Potência"}};
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(acoes[i]->objectName().toStdString(), itens[i][0]);
      EXPECT_EQ(TextoSemMnemonico(acoes[i]->text()).toStdString(), itens[i][1]);
   }
   QMenu* trafo = acoes[3]->menu();
   ASSERT_NE(trafo, nullptr);
   EXPECT_EQ(TextoSemMnemonico(trafo->title()).toStdString(), "Transformador DY");
   const char* cargas[][2] = {
       {"DefeitoFT", "Carga entre fase A e terra"},
       {"Defeito2F", "Carga entre fases B e C"},
       {"Defeito2FT", "Impedância entre {B, N'} e {C, N'}, e impedância entre N' e terra  "}};
   ASSERT_EQ(trafo->actions().size(), 3);
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(trafo->actions()[i]->objectName().toStdString(), cargas[i][0]);
      EXPECT_EQ(TextoSemMnemonico(trafo->actions()[i]->text()).toStdString(), cargas[i][1]);
   }
   EXPECT_EQ(modulo->windowTitle().toStdString(), "Exercícios de Componentes Simétricas");
   EXPECT_FALSE(modulo->isVisible());
}

// The tool bar's "Fechar" closes the module window.
TEST_F(ModuloMod02, FecharDaBarraFechaAJanela) {
   auto* barraFerramentas = modulo->findChild<QToolBar*>("ToolBar1");
   ASSERT_NE(barraFerramentas, nullptr);
   auto* fechar = modulo->findChild<QAction*>("ActionClose");
   ASSERT_NE(fechar, nullptr);
   EXPECT_EQ(fechar->text().toStdString(), "Fechar");
   EXPECT_TRUE(barraFerramentas->actions().contains(fechar));
   modulo->show();
   ASSERT_TRUE(modulo->isVisible());
   fechar->trigger();
   EXPECT_FALSE(modulo->isVisible());
}

TEST_F(ModuloMod02, JanelasCriadasUmaVezComCasoNovo) {
   EXPECT_EQ(modulo->PM_GetFormTensao(), nullptr);
   RandSeed(4);
   FechaJanelaModal();
   modulo->ActionTensaoExecute();
   TFormTensao* tensao = modulo->PM_GetFormTensao();
   ASSERT_NE(tensao, nullptr);
   EXPECT_FALSE(tensao->isVisible());
   EXPECT_EQ(tensao->PM_GetPastaCaso(), "/Estudos/Lumbrevas/T");
   const auto primeiro = tensao->PM_GetCaso().fasorFase;
   ExibeResultados(*tensao);
   FechaJanelaModal();
   modulo->ActionTensaoExecute();
   EXPECT_EQ(modulo->PM_GetFormTensao(), tensao);
   EXPECT_NE(tensao->PM_GetCaso().fasorFase, primeiro);
   EXPECT_FALSE(tensao->PM_GetFormFasor()->isVisible());

   FechaJanelaModal();
   modulo->ActionCorrenteExecute();
   ASSERT_NE(modulo->PM_GetFormCorrente(), nullptr);
   EXPECT_EQ(modulo->PM_GetFormCorrente()->PM_GetPastaCaso(), "/Estudos/Lumbrevas/C");
   FechaJanelaModal();
   modulo->ActionPotenciaExecute();
   ASSERT_NE(modulo->PM_GetFormPotencia(), nullptr);
   EXPECT_EQ(modulo->PM_GetFormPotencia()->PM_GetPastaCaso(), "/Estudos/Lumbrevas/P");
}

// The three transformer entries share one window and set its load kind.
TEST_F(ModuloMod02, EntradasDoTransformadorCompartilhamAJanela) {
   FechaJanelaModal();
   modulo->ActionDefeitoFTExecute();
   TFormTrafoDY* trafo = modulo->PM_GetFormTrafoDY();
   ASSERT_NE(trafo, nullptr);
   EXPECT_EQ(trafo->PM_GetCaso().tipoCarga, 0);
   EXPECT_EQ(trafo->windowTitle().toStdString(), "Transformador DY - Fase-terra");
   const double snom = trafo->PM_GetCaso().Snom;
   const double r1 = trafo->PM_GetCaso().z1.real();
   FechaJanelaModal();
   modulo->ActionDefeito2FExecute();
   EXPECT_EQ(modulo->PM_GetFormTrafoDY(), trafo);
   EXPECT_EQ(trafo->PM_GetCaso().tipoCarga, 1);
   EXPECT_EQ(trafo->windowTitle().toStdString(), "Transformador DY - Dupla fase");
   EXPECT_FALSE(trafo->findChild<QWidget*>("LabelIy")->isHidden());
   EXPECT_TRUE(snom != trafo->PM_GetCaso().Snom || r1 != trafo->PM_GetCaso().z1.real());
   FechaJanelaModal();
   modulo->ActionDefeito2FTExecute();
   EXPECT_EQ(trafo->PM_GetCaso().tipoCarga, 2);
   EXPECT_EQ(trafo->PM_GetPastaCaso(), "/Estudos/Lumbrevas/DY");
}

// Freeing the module window frees its exercise windows, in the module's
// order, and takes its menu out of the main menu.
TEST_F(ModuloMod02, LiberaJanelasNaOrdem) {
   FechaJanelaModal();
   modulo->ActionTensaoExecute();
   FechaJanelaModal();
   modulo->ActionDefeitoFTExecute();
   FechaJanelaModal();
   modulo->ActionPotenciaExecute();
   FechaJanelaModal();
   modulo->ActionCorrenteExecute();
   std::vector<std::string> ordem;
   QObject::connect(modulo->PM_GetFormCorrente(), &QObject::destroyed,
                    [&] { ordem.push_back("Corrente"); });
   QObject::connect(modulo->PM_GetFormPotencia(), &QObject::destroyed,
                    [&] { ordem.push_back("Potencia"); });
   QObject::connect(modulo->PM_GetFormTensao(), &QObject::destroyed,
                    [&] { ordem.push_back("Tensao"); });
   QObject::connect(modulo->PM_GetFormTrafoDY(), &QObject::destroyed,
                    [&] { ordem.push_back("TrafoDY"); });
   QPointer<QWidget> fasor = modulo->PM_GetFormTensao()->PM_GetFormFasor();
   delete modulo;
   EXPECT_EQ(ordem, (std::vector<std::string>{"Corrente", "Potencia", "Tensao", "TrafoDY"}));
   EXPECT_TRUE(fasor.isNull());
   EXPECT_EQ(barra->actions().size(), 1);
}

// ---- placement and fit ----------------------------------------------------------------------

class PosicaoMod02 : public ::testing::TestWithParam<QRect> {};

// Each window and its phasor window lie wholly on the screen, the phasor
// window over none of the window's edits and its labels clear; every edit
// holds its widest text; the twins keep their place left of the centre as
// far as the screen allows.
template <class TJanela, class Prepara>
void VerificaJanela(const QRect& area, const char* nome, Prepara prepara) {
   SCOPED_TRACE(nome);
   TAmbienteExercicio amb;
   auto janela = NovaJanela<TJanela>(amb.apl, "/Estudos/Lumbrevas");
   janela->show();
   QApplication::processEvents();
   for (unsigned semente = 1; semente <= 40; ++semente) {
      RandSeed(semente);
      prepara(*janela);
      ExibeResultados(*janela);
      if constexpr (std::is_base_of_v<TFormExercicioFasor, TJanela>) {
         apoio::VerificaJanelaFasor(janela.get(), janela->PM_GetFormFasor(), amb.fasores, area,
                                    std::string(nome) + " seed " + std::to_string(semente));
      }
      for (const QLineEdit* e : janela->template findChildren<QLineEdit*>()) {
         const int largura = e->fontMetrics().horizontalAdvance(e->text()) + 8;
         EXPECT_LE(largura, e->width())
             << e->objectName().toStdString() << " \"" << e->text().toStdString() << "\"";
      }
   }
   const QRect externa(janela->pos(), TPosicaoJanela::TamanhoExterno(janela.get()));
   EXPECT_TRUE(area.contains(externa))
       << externa.x() << "," << externa.y() << " " << externa.width() << "x" << externa.height();
}

TEST_P(PosicaoMod02, JanelasNaTelaEValoresInteiros) {
   const QRect area = GetParam();
   const TTroca telaTeste(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
   VerificaJanela<TFormTensao>(area, "Tensao", [](TFormTensao& f) { f.GeraCasoInicial(true); });
   VerificaJanela<TFormCorrente>(area, "Corrente",
                                 [](TFormCorrente& f) { f.GeraCasoInicial(true); });
   VerificaJanela<TFormPotencia>(area, "Potencia", [](TFormPotencia& f) { f.GeraCasoInicial(); });
   for (int tipo = 0; tipo < 3; ++tipo) {
      VerificaJanela<TFormTrafoDY>(area, "TrafoDY",
                                   [tipo](TFormTrafoDY& f) { f.GeraCasoInicial(tipo); });
   }
}

INSTANTIATE_TEST_SUITE_P(Telas, PosicaoMod02,
                         ::testing::Values(QRect(0, 0, 1280, 800), QRect(0, 0, 1366, 768),
                                           QRect(0, 0, 1920, 1080)));

// On a wide screen the twins sit 500 pixels left of the centre and 50 above.
TEST(PosicaoMod02Largura, GemeasAEsquerdaDoCentro) {
   const QRect area(0, 0, 1920, 1080);
   const TTroca telaTeste(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
   TAmbienteExercicio amb;
   TFormTensao form(nullptr, amb.apl, "/Estudos/Lumbrevas", nullptr);
   const QSize externo = TPosicaoJanela::TamanhoExterno(&form);
   EXPECT_EQ(form.pos(),
             QPoint((1920 - externo.width()) / 2 - 500, (1080 - externo.height()) / 2 - 50));
}

// Every exercise window, on cases of several seeds: named values, one Tab
// cycle in reading order, a right and a wrong answer marked apart.
TEST(JanelasMod02, EveryWindowReadsToTheKeyboardAndTheScreenReader) {
   using TCria = std::function<std::unique_ptr<TFormExercicio>(VTApl*)>;
   const std::pair<const char*, TCria> janelas[] = {
       {"Tensao",
        [](VTApl* apl) { return NovaJanela<TFormTensao>(apl, "/Estudos/CompSimetricas"); }},
       {"Corrente",
        [](VTApl* apl) { return NovaJanela<TFormCorrente>(apl, "/Estudos/CompSimetricas"); }},
       {"Potencia",
        [](VTApl* apl) { return NovaJanela<TFormPotencia>(apl, "/Estudos/CompSimetricas"); }},
       {"TrafoDY",
        [](VTApl* apl) { return NovaJanela<TFormTrafoDY>(apl, "/Estudos/CompSimetricas"); }},
   };
   VerificaAcessoJanelas(janelas);
}

}  // namespace
