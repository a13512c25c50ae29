// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>

#include "ResultadosTestApoio.h"
#include "VerificaEditsValor.h"

namespace {
using C = std::complex<double>;

using FormResultados = mod05_teste::AmbienteResultados;

// The expected title, voltage caption and visibility of the neutral voltage, ground current and
// third-wattmeter rows for one connection.
struct CasoLigacao {
   int32_t ligacao;
   int32_t numWattimetros;
   const char* titulo;
   const char* rotuloTensoes;
   bool vntVisivel, aterramentoVisivel, w3Visivel;
};

class FormResultadosByConnection : public FormResultados,
                                   public ::testing::WithParamInterface<CasoLigacao> {};

TEST_P(FormResultadosByConnection, CaptionsAndRows) {
   const CasoLigacao c = GetParam();
   // A window shown for another connection before: its rows come back as needed.
   r.ligacao = static_cast<TLigacaoCarga>(c.ligacao == 2 ? 1 : 2);
   r.numWattimetros = c.ligacao == 2 ? 3 : 2;
   janela->ResultadosVI(&r);
   r.ligacao = static_cast<TLigacaoCarga>(c.ligacao);
   r.numWattimetros = c.numWattimetros;
   janela->ResultadosVI(&r);
   EXPECT_EQ(Rotulo("LabelResultadosRede"), c.titulo);
   EXPECT_EQ(Rotulo("LabelTensoesFase"), c.rotuloTensoes);
   EXPECT_EQ(!Oculto("EditVntMod"), c.vntVisivel);
   EXPECT_EQ(!Oculto("EditVntFas"), c.vntVisivel);
   EXPECT_EQ(!Oculto("LabelCorrAterrGerador"), c.aterramentoVisivel);
   EXPECT_EQ(!Oculto("EditIaterrGerMod"), c.aterramentoVisivel);
   EXPECT_EQ(!Oculto("LabelW3"), c.w3Visivel);
   EXPECT_EQ(!Oculto("EditWGer3"), c.w3Visivel);
   EXPECT_EQ(!Oculto("EditWCarga3"), c.w3Visivel);
   // The third readings are written in any case.
   EXPECT_EQ(Texto("EditWGer3"), "     98.765");
}

// The value 5 matches none of the three named connections: it gets the title "*****" and the star
// caption with N'N.
INSTANTIATE_TEST_SUITE_P(
    Connections, FormResultadosByConnection,
    ::testing::Values(
        CasoLigacao{0, 2, "Resultados na rede - carga em Estrela isolada",
                    "Tensões de fase na carga   (A'N B'N C'N N'N) (V, °)", true, false, false},
        CasoLigacao{1, 3, "Resultados na rede - carga em Estrela aterrada",
                    "Tensões de fase na carga   (A'N B'N C'N N'N) (V, °)", true, true, true},
        CasoLigacao{2, 2, "Resultados na rede - carga em Triângulo",
                    "Tensões de fase na carga   (A'N B'N C'N) (V, °)", false, false, false},
        CasoLigacao{5, 0, "*****", "Tensões de fase na carga   (A'N B'N C'N N'N) (V, °)", true,
                    false, false}));

// The fields have fixed widths: voltage modules take 10 with three decimals, angles 7 with two,
// current modules 8 with three, and powers 11 with three. A longer number such as -1000000.000 is
// shown whole, not cut.
TEST_F(FormResultados, ValuesInTheirFormats) {
   r.ligacao = TLigacaoCarga::EstrelaAterrada;
   r.numWattimetros = 3;
   janela->ResultadosVI(&r);
   EXPECT_EQ(Texto("EditVanMod"), "  7000.000");
   EXPECT_EQ(Texto("EditVanFas"), "   0.00");
   EXPECT_EQ(Texto("EditVbnFas"), "-120.00");
   EXPECT_EQ(Texto("EditVabMod"), " 12124.356");
   EXPECT_EQ(Texto("EditVabFas"), "  30.00");
   // VN'N's parts lie within 1e-4 of zero: angle 0, while a current's angle
   // shows for any part beyond 1e-10.
   EXPECT_EQ(Texto("EditVntFas"), "   0.00");
   EXPECT_EQ(Texto("EditIaFas"), " -90.00");
   EXPECT_EQ(Texto("EditIbMod"), " 100.000");
   EXPECT_EQ(Texto("EditIaterrGerMod"), "   5.000");
   EXPECT_EQ(Texto("EditIaterrGerFas"), "  53.13");
   EXPECT_EQ(Texto("EditPGerA"), "    123.456");
   EXPECT_EQ(Texto("EditQGerA"), "     -2.000");
   EXPECT_EQ(Texto("EditPGerTot"), "1000000.000");
   EXPECT_EQ(Texto("EditQGerTot"), "-1000000.000");
   EXPECT_EQ(Texto("EditWCargaTot"), "     -2.500");
   EXPECT_EQ(Texto("EditPerdaPB"), "      0.000");
}

// Every edit, not only the visible ones, must be read-only, centred, and 4 pixels wider than its
// text.
TEST_F(FormResultados, EditsAreReadOnlyCentredAndWideEnough) {
   r.ligacao = TLigacaoCarga::EstrelaAterrada;
   r.numWattimetros = 3;
   janela->ResultadosVI(&r);
   janela->show();
   for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
      EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
      EXPECT_EQ(e->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 4)
          << e->objectName().toStdString();
   }
   EXPECT_EQ(janela->windowTitle().toStdString(), "Resultados do cálculo da rede trifásica");
}

// The check every window of the main menu gets; this one opens only after a
// calculation, with every row shown here.
TEST_F(FormResultados, EveryEditShowsTheWidestTextOfItsFormat) {
   r.ligacao = TLigacaoCarga::EstrelaAterrada;
   r.numWattimetros = 3;
   janela->ResultadosVI(&r);
   janela->show();
   VerificaEditsValor(janela.get(), "FormResultados");
   EXPECT_LE(janela->frameGeometry().width(), 1280);
   EXPECT_LE(janela->frameGeometry().height(), 800);
}

// Every pair of values is headed, as the converter heads its pairs: each
// heading stands over its column, centred on the column's first edit.
TEST_F(FormResultados, EveryPairIsHeaded) {
   r.ligacao = TLigacaoCarga::EstrelaAterrada;
   r.numWattimetros = 3;
   janela->ResultadosVI(&r);
   janela->show();
   const struct {
      const char* rotulo;
      const char* texto;
      const char* edit;
   } cabecalhos[] = {
       {"LabelModuloTensoesFase", "Módulo", "EditVanMod"},
       {"LabelFaseTensoesFase", "Fase (°)", "EditVanFas"},
       {"LabelModuloTensoesLinha", "Módulo", "EditVabMod"},
       {"LabelFaseTensoesLinha", "Fase (°)", "EditVabFas"},
       {"LabelModuloCorrentes", "Módulo", "EditIaMod"},
       {"LabelFaseCorrentes", "Fase (°)", "EditIaFas"},
       {"LabelAtivaGroupPotGeracao", "Ativa", "EditPGerA"},
       {"LabelReativaGroupPotGeracao", "Reativa", "EditQGerA"},
       {"LabelAtivaGroupPotCarga", "Ativa", "EditPCargaA"},
       {"LabelReativaGroupPotCarga", "Reativa", "EditQCargaA"},
       {"LabelAtivaGroupPerdas", "Ativa", "EditPerdaPA"},
       {"LabelReativaGroupPerdas", "Reativa", "EditPerdaQA"},
       {"LabelGeracao", "Geração", "EditWGer1"},
       {"LabelCarga", "Carga", "EditWCarga1"},
   };
   // mapTo gives each widget's place in window coordinates, so labels and edits inside different
   // groups can be compared.
   auto retangulo = [this](const QWidget* w) {
      return QRect(w->mapTo(janela.get(), QPoint(0, 0)), w->size());
   };
   for (const auto& c : cabecalhos) {
      const auto* rotulo = janela->findChild<QLabel*>(QString::fromLatin1(c.rotulo));
      const auto* edit = janela->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
      ASSERT_NE(rotulo, nullptr) << c.rotulo;
      ASSERT_NE(edit, nullptr) << c.edit;
      EXPECT_EQ(rotulo->text().toStdString(), c.texto) << c.rotulo;
      EXPECT_TRUE(rotulo->isVisible()) << c.rotulo;
      const QRect r = retangulo(rotulo), e = retangulo(edit);
      // Each heading sits above its edit, is centred on it within one pixel, and is no wider than
      // it.
      EXPECT_LE(r.bottom(), e.top()) << c.rotulo;
      EXPECT_LE(std::abs(r.center().x() - e.center().x()), 1) << c.rotulo;
      EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), e.width()) << c.rotulo;
   }
   EXPECT_LE(janela->frameGeometry().height(), 800);
}

// An infinite second current shows the mark "---" in its module edit instead of a number.
TEST_F(FormResultados, ValueThatIsNoNumberShowsTheMark) {
   correntes[1] = {std::numeric_limits<double>::infinity(), 0.0};
   janela->ResultadosVI(&r);
   EXPECT_EQ(Texto("EditIbMod"), "---");
}

}  // namespace
