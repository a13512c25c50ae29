// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The transformer window driven headless: captions, rows and load texts per
// load kind, hidden rows judged, formats, the phasor sets on one scale, and
// its study-case files.

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "Mod02Config.h"
#include "TFormTrafoDY.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"
#include "VTFasores.h"
#include "VerificaZeroNegativo.h"

namespace {

const char* const kLinhas[] = {"Ix",  "Iy",  "Iz",  "Van", "Vbn", "Vcn",
                               "Iab", "Ibc", "Ica", "Ia",  "Ib",  "Ic"};

std::string Nome(const char* coluna, int linha, const char* k) {
   return std::string("Edit") + coluna + kLinhas[linha] + k;
}

class FormTrafoDY : public TJanelaTeste<TFormTrafoDY> {
protected:
   FormTrafoDY() : TJanelaTeste<TFormTrafoDY>(21, kPastaEstudosMod02) {}
   // A tall screen: the designed layout, which a short screen compacts.
   const TTroca<std::optional<QRect>> telaAlta{TPosicaoJanela::DefineAreaTeste,
                                               QRect(0, 0, 1920, 1080)};
   void CasoExemplo(int32_t tipo) {
      TCasoTrafoDY& c = form.PM_GetCaso();
      c.tipoCarga = tipo;
      c.Snom = 10.0;
      c.Vnomp = 13.8;
      c.Vnoms = 34.5;
      c.modVab = 1.0;
      c.angVab = 0.0;
      c.z0 = {0.03, 0.06};
      c.z1 = {0.03, 0.06};
      c.Zcarga1 = {300.0, 200.0};
      c.Zcarga2 = {100.0, 50.0};
      form.MontaCaso();
   }
   std::string Rotulo(const char* nome) {
      return form.findChild<QLabel*>(nome)->text().toStdString();
   }
   bool Visivel(const char* nome) { return !form.findChild<QWidget*>(nome)->isHidden(); }
};

TEST_F(FormTrafoDY, Controls) {
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Componentes Simétricas");
   EXPECT_EQ(form.findChild<QMenu*>("PopupMenu"), nullptr);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 4);
   EXPECT_EQ(form.PM_GetNumCelulas(), 24);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod02 + "/DY");
   EXPECT_NE(form.PM_GetFormFasor(), nullptr);
   EXPECT_EQ(Texto("EditLigTrafo"), "triângulo - estrela solidamente aterrada");
   EXPECT_EQ(Texto("EditVabFas"), "0");
   // The kind set by the menu survives "   Gerar Novo Caso".
   form.GeraCasoInicial(2);
   form.findChild<QToolButton*>("ToolButton3")->click();
   EXPECT_EQ(form.PM_GetCaso().tipoCarga, 2);
   form.GeraCasoInicial(7);
   EXPECT_EQ(form.PM_GetCaso().tipoCarga, 2);
}

struct TCasoCarga {
   int32_t tipo;
   const char* titulo;
   const char* rotulo0;
   bool linha1, linha2, segunda;
   const char* ligCarga1;
};

class FormTrafoDYLoads : public FormTrafoDY, public ::testing::WithParamInterface<TCasoCarga> {};

// Each load kind: its caption, row labels, load texts and visible rows; the
// hidden rows are judged like the others (computed 0, empty answer green).
TEST_P(FormTrafoDYLoads, ScreenForEachLoadKind) {
   const TCasoCarga& p = GetParam();
   CasoExemplo(p.tipo);
   EXPECT_EQ(form.windowTitle().toStdString(), p.titulo);
   EXPECT_EQ(Rotulo("LabelIx"), p.rotulo0);
   EXPECT_EQ(Visivel("LabelIy"), p.linha1);
   EXPECT_EQ(Visivel("EditUsuarioIyMod"), p.linha1);
   EXPECT_EQ(Visivel("EditCalculoIyFas"), p.linha1);
   EXPECT_EQ(Visivel("LabelIz"), p.linha2);
   EXPECT_EQ(Visivel("EditUsuarioIzFas"), p.linha2);
   EXPECT_EQ(Visivel("EditReatCarga2"), p.segunda);
   EXPECT_EQ(Visivel("LabelLigCarga2"), p.segunda);
   EXPECT_EQ(Texto("EditLigCarga1"), p.ligCarga1);
   EXPECT_EQ(Texto("EditLigCarga2"), p.segunda ? "N'-terra" : "");
   const char* painel[][2] = {{"EditSnom", " 10.0"},
                              {"EditVnomp", " 13.800"},
                              {"EditVnoms", " 34.500"},
                              {"EditR1", "0.03000"},
                              {"EditX0", "0.06000"},
                              {"EditVabMod", "1.00000"},
                              {"EditResistCarga1", "300.00000"},
                              {"EditReatCarga2", "50.00000"}};
   for (auto& e : painel)
      EXPECT_EQ(Texto(e[0]), e[1]) << e[0];

   // Every computed value typed in, the hidden rows left empty.
   const TCasoTrafoDY& c = form.PM_GetCaso();
   for (int linha = 0; linha < 12; ++linha) {
      if (!c.LinhaVisivel(linha))
         continue;
      Edit(Nome("Usuario", linha, "Mod"))->setText(QString::number(c.modulo[linha], 'f', 5));
      Edit(Nome("Usuario", linha, "Fas"))->setText(QString::number(c.angulo[linha], 'f', 2));
   }
   Exibe();
   for (int linha = 0; linha < 12; ++linha) {
      for (const char* k : {"Mod", "Fas"})
         EXPECT_EQ(Cor(Nome("Usuario", linha, k)), kVerde) << linha << k;
   }
   EXPECT_EQ(Texto("EditCalculoVanMod"), DoubleToStr("%7.5f", c.modulo[3]));
   EXPECT_EQ(Texto("EditCalculoIaMod"), DoubleToStr("%8.5f", c.modulo[9]));
   EXPECT_EQ(Texto("EditCalculoIbcFas"), DoubleToStr("%7.2f", c.angulo[7]));
   if (!p.linha2) {
      EXPECT_EQ(Texto("EditCalculoIzMod"), " 0.00000");
      EXPECT_EQ(Texto("EditUsuarioIzMod"), "---");
   }
   // A typed value in a hidden row is judged too.
   if (!p.linha1) {
      Edit("EditUsuarioIyMod")->setText("1");
      Exibe();
      EXPECT_EQ(Cor("EditUsuarioIyMod"), kVermelho);
   }
}

// Where a kind hides rows, the rows below close up and the window takes the
// height of what it shows; the columns of both result panels line up.
TEST_P(FormTrafoDYLoads, HiddenRowsLeaveNoBandAndColumnsLineUp) {
   // The kind is set before the window shows, as the menu sets it.
   CasoExemplo(GetParam().tipo);
   form.show();
   QCoreApplication::processEvents();
   // No room beyond what the shown rows need, shared out between them.
   EXPECT_EQ(form.height(), form.sizeHint().height());
   auto retangulo = [this](const QWidget* w) {
      return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
   };
   const int linha = Edit("EditUsuarioIxMod")->height();  // a band is a row as tall as an edit
   for (const char* painel : {"PanelDados", "PanelSecundario", "PanelPrimario"}) {
      const auto* grupo = form.findChild<QGroupBox*>(painel);
      ASSERT_NE(grupo, nullptr) << painel;
      auto* grade = qobject_cast<QGridLayout*>(grupo->layout());
      ASSERT_NE(grade, nullptr) << painel;
      // The first column's controls, top to bottom, then the panel's end.
      std::vector<QRect> coluna;
      for (int i = 0; i < grade->count(); ++i) {
         QWidget* w = grade->itemAt(i)->widget();
         int l = 0, c = 0, ls = 0, cs = 0;
         grade->getItemPosition(i, &l, &c, &ls, &cs);
         if (w && c == 0 && !w->isHidden())
            coluna.push_back(retangulo(w));
      }
      std::sort(coluna.begin(), coluna.end(),
                [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
      coluna.push_back(QRect(0, retangulo(grupo).bottom(), 1, 1));
      for (size_t k = 1; k < coluna.size(); ++k)
         EXPECT_LT(coluna[k].top() - coluna[k - 1].bottom(), linha)
             << painel << ": a band above row " << k;
   }
   const QRect barra = retangulo(form.findChild<QWidget*>("StatusBar"));
   EXPECT_LT(barra.top() - retangulo(form.findChild<QGroupBox*>("PanelPrimario")).bottom(), linha);
   apoio::VerificaBarraStatus(form, "TrafoDY");

   for (const char* quem : {"Usuario", "Calculo"}) {
      for (const char* k : {"Mod", "Fas"}) {
         for (int l = 0; l < 12; ++l) {
            if (Edit(Nome(quem, l, k))->isHidden())
               continue;
            const QRect secundario = retangulo(Edit(Nome(quem, 0, k)));
            const QRect e = retangulo(Edit(Nome(quem, l, k)));
            EXPECT_EQ(e.left(), secundario.left()) << Nome(quem, l, k);
            EXPECT_EQ(e.width(), secundario.width()) << Nome(quem, l, k);
         }
      }
   }
}

// On a short screen (1280 x 720 less a panel) each kind's rows draw closer
// until its frame fits, every control whole and the result columns still
// lined up; back on a tall screen the designed spacing returns.
TEST_P(FormTrafoDYLoads, ShortScreenDrawsTheRowsCloser) {
   CasoExemplo(GetParam().tipo);
   const int alta = form.sizeHint().height();
   const QRect curta(0, 32, 1280, 688);
   {
      const TTroca telaCurta(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(curta));
      CasoExemplo(GetParam().tipo);
      form.show();
      QCoreApplication::processEvents();
      EXPECT_LE(TPosicaoJanela::TamanhoExterno(&form).height(), curta.height());
      EXPECT_LE(form.height(), alta);
      EXPECT_GE(form.height(), form.layout()->minimumSize().height());
      const QRect dentro = form.rect();
      for (const QWidget* w : form.findChildren<QWidget*>()) {
         if (!w->isVisibleTo(&form))
            continue;
         EXPECT_TRUE(dentro.contains(QRect(w->mapTo(&form, QPoint(0, 0)), w->size())))
             << w->objectName().toStdString();
      }
      for (const char* quem : {"Usuario", "Calculo"}) {
         for (int l = 0; l < 12; ++l) {
            const QLineEdit* e = Edit(Nome(quem, l, "Mod"));
            if (e->isHidden())
               continue;
            EXPECT_EQ(e->mapTo(&form, QPoint(0, 0)).x(),
                      Edit(Nome(quem, 0, "Mod"))->mapTo(&form, QPoint(0, 0)).x())
                << Nome(quem, l, "Mod");
         }
      }
   }
   // Back on the fixture's tall screen.
   CasoExemplo(GetParam().tipo);
   EXPECT_EQ(form.sizeHint().height(), alta);
}

INSTANTIATE_TEST_SUITE_P(Loads, FormTrafoDYLoads,
                         ::testing::Values(TCasoCarga{0, "Transformador DY - Fase-terra", "IA (kA)",
                                                      false, false, false, "A-terra"},
                                           TCasoCarga{1, "Transformador DY - Dupla fase", "IB (kA)",
                                                      true, false, false, "BC"},
                                           TCasoCarga{2, "Transformador DY - Dupla fase-terra",
                                                      "IB (kA)", true, true, true, "BN' e CN'"}));

TEST_F(FormTrafoDY, PhasorsOnACommonScale) {
   CasoExemplo(2);
   Exibe();
   EXPECT_TRUE(form.PM_GetFormFasor()->isVisible());
   ASSERT_EQ(amb.fasores->PM_GetNumConjuntos(), 3);
   const TCasoTrafoDY& c = form.PM_GetCaso();
   double maior = 0.0;
   for (int linha = 6; linha < 12; ++linha)
      maior = std::max(maior, c.modulo[linha]);
   const int grupos[] = {0, 10, 11};
   const char* titulos[] = {"Tensões de fase no secundário", "Correntes de fase no primário",
                            "Correntes de linha no primário"};
   const char* unidades[] = {"pu", "kA", "kA"};
   const double escalas[] = {1.0, maior, maior};
   for (int i = 0; i < 3; ++i) {
      const ConjuntoFasores* k = amb.fasores->PM_GetConjunto(i);
      EXPECT_EQ(k->grupo, grupos[i]);
      EXPECT_EQ(k->titulo, titulos[i]);
      EXPECT_EQ(k->unidade, unidades[i]);
      EXPECT_DOUBLE_EQ(k->escala, escalas[i]);
   }
   // Rebuilt from the rounded values: VAN's magnitude as shown.
   EXPECT_NEAR(std::abs(amb.fasores->PM_GetConjunto(0)->fasor[0]), c.modulo[3], 1e-12);
}

TEST_F(FormTrafoDY, SavesAndReadsTheSameCase) {
   CasoExemplo(2);
   const auto antes = Tela(form);
   const std::string path = amb.Arquivo("trafo.dat");
   amb.respostaDialogo = path;
   form.ActionSalvaCasoExecute();
   EXPECT_EQ(HexArquivo(path),
             "0200000004000000020000002020202000000000000024409a99999999992b40"
             "0000000000404140000000000000f03f0000000000000000b81e85eb51b89e3f"
             "b81e85eb51b8ae3fb81e85eb51b89e3fb81e85eb51b8ae3f0000000000c07240"
             "000000000000694000000000000059400000000000004940");
   // The window saves the case's own record.
   EXPECT_EQ(HexArquivo(path), HexBytes(form.PM_GetCaso().Registro().Bytes()));
   // Read back over a case of another kind: the file's kind and screen return.
   form.GeraCasoInicial(0);
   Le(path);
   EXPECT_EQ(form.PM_GetCaso().tipoCarga, 2);
   EXPECT_EQ(form.windowTitle().toStdString(), "Transformador DY - Dupla fase-terra");
   EXPECT_EQ(Tela(form), antes);
}

// A file's tiny negative angle of VAB shows as zero, without a minus, in the
// panel and wherever it turns up.
TEST_F(FormTrafoDY, ATinyNegativeFileAngleShowsAsZero) {
   CasoExemplo(1);
   form.PM_GetCaso().angVab = -1e-9;
   const TRegistroCaso r = form.PM_GetCaso().Registro();
   const std::string path = amb.Arquivo("quase-zero.dat");
   GravaHex(path, HexBytes(r.Bytes()));
   Le(path);
   EXPECT_TRUE(amb.avisos.empty());
   EXPECT_EQ(Texto("EditVabFas"), "   0.00");
   Exibe();
   VerificaSemZeroNegativo(&form, "TrafoDY");
}

// A file's angle of VAB other than 0 is shown and turns every phasor.
TEST_F(FormTrafoDY, VabAngleFromTheFile) {
   CasoExemplo(1);
   const auto zero = form.PM_GetCaso().angulo;
   form.PM_GetCaso().angVab = 30.0;
   const TRegistroCaso r = form.PM_GetCaso().Registro();
   const std::string path = amb.Arquivo("angulo.dat");
   GravaHex(path, HexBytes(r.Bytes()));
   Le(path);
   EXPECT_TRUE(amb.avisos.empty());
   EXPECT_EQ(Texto("EditVabFas"), "  30.00");
   const auto& trinta = form.PM_GetCaso().angulo;
   for (int linha : {0, 1, 3, 4, 5, 7, 8, 9, 10, 11})
      EXPECT_NEAR(Angulo180(trinta[linha] - zero[linha] - 30.0), 0.0, 0.011) << linha;
   CasoExemplo(1);
   EXPECT_EQ(Texto("EditVabFas"), "0");
}

// A kind outside 0..2 or a zero rating: refused, the old case stays on the
// screen and a later save writes the old case, not the file's data.
TEST_F(FormTrafoDY, RefusedRecordsKeepTheCase) {
   struct Caso {
      const char* nome;
      int32_t tipo;
      double snom;
   };
   const Caso casos[] = {{"tipo 3", 3, 10.0}, {"tipo -2", -2, 10.0}, {"Snom zero", 1, 0.0}};
   for (const Caso& c : casos) {
      CasoExemplo(1);
      const auto antes = Tela(form);
      const std::string titulo = form.windowTitle().toStdString();
      TRegistroCaso r(120);
      r.PutInt32(0, 2);
      r.PutInt32(4, 4);
      r.PutInt32(8, c.tipo);
      const double valores[] = {c.snom, 13.8, 34.5, 1.0, 0.0, 0.03, 0.06, 0.03, 0.06, 7, 7, 7, 7};
      for (size_t i = 0; i < 13; ++i)
         r.PutDouble(16 + 8 * i, valores[i]);
      const std::string path = amb.Arquivo("recusado.dat");
      GravaHex(path, HexBytes(r.Bytes()));
      amb.avisos.clear();
      Le(path);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << c.nome;
      EXPECT_EQ(Tela(form), antes) << c.nome;
      EXPECT_EQ(form.windowTitle().toStdString(), titulo) << c.nome;
      const std::string salvo = amb.Arquivo("salvo.dat");
      amb.respostaDialogo = salvo;
      form.ActionSalvaCasoExecute();
      TRegistroCaso lido(120);
      ASSERT_TRUE(lido.Le(salvo));
      EXPECT_EQ(lido.GetInt32(8), 1) << c.nome;
      EXPECT_EQ(lido.GetDouble(16), 10.0) << c.nome;
      EXPECT_EQ(lido.GetDouble(88), 300.0) << c.nome;
   }
}

}  // namespace
