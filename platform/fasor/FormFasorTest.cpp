// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <numbers>

#include "Cores.h"
#include "Fasor.h"
#include "TApl.h"
#include "TDiagramaFasorial.h"
#include "TTroca.h"
#include "VerificaAcessibilidade.h"
#include "VerificaContraste.h"

namespace {
using Complexo = std::complex<double>;

// Magnitude and angle in degrees; Polar(220, -120) is about (-110, -190.5).
Complexo Polar(double modulo, double graus) {
   return std::polar(modulo, graus * std::numbers::pi / 180.0);
}

// The diagram's own white; SoFundo compares pixels with it exactly.
const QColor Fundo(255, 255, 255);

class FormFasorTest : public ::testing::Test {
protected:
   // Each test gets a registry holding one phasor object, which every window created in the test
   // reads.
   void SetUp() override {
      apl.reset(NewObjApl(nullptr, nullptr));
      fasores = DLL_NewObjFasores(apl.get());
      apl->Add(fasores);
   }
   // The window goes first, while the registry and the object it reads are still alive.
   void TearDown() override {
      form.reset();
      apl.reset();
   }

   // With cscf the window lays sequence sets out in a separate column. An ASSERT here only returns
   // from this helper, so the caller carries on after a failure.
   void Cria(bool cscf) {
      form.reset(cscf ? DLL_NewFormFasorCsCf(nullptr, apl.get())
                      : DLL_NewFormFasor(nullptr, apl.get()));
      ASSERT_NE(form, nullptr);
   }

   // Renders off screen into a black-filled image, so any pixel the window leaves unpainted stays
   // black and fails SoFundo.
   QImage Desenha(int w, int h) {
      form->resize(w, h);
      QImage img(w, h, QImage::Format_ARGB32);
      img.fill(Qt::black);
      form->render(&img);
      return img;
   }

   // The sets as the window reads them, laid out for its current size.
   TDiagramaFasorial Geometria(bool cscf) {
      // Copies of the current sets, laid out in the window's own rectangle, so the expected arrow
      // positions line up with what the window rendered.
      std::vector<ConjuntoFasores> conjuntos;
      for (int i = 0; i < fasores->PM_GetNumConjuntos(); ++i)
         conjuntos.push_back(*fasores->PM_GetConjunto(i));
      TDiagramaFasorial d(cscf);
      d.Monta(conjuntos, QRectF(form->rect()));
      return d;
   }

   std::unique_ptr<VTApl> apl;
   VTFasores* fasores = nullptr;  // owned by the registry
   std::unique_ptr<QWidget> form;
};

// Colours match when their channel differences sum to at most 24, which absorbs antialiasing. For
// example, (204,0,0) against (190,5,3) differs by 14+5+3 = 22 and matches.
bool CorProxima(QColor a, QColor b) {
   return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
              std::abs(a.blue() - b.blue()) <=
          24;
}

// A pixel of the arrow's colour just behind its tip, inside the arrowhead.
bool TemCorPertoDaPonta(const QImage& img, const SetaFasorial& s) {
   const QPointF v = s.ponta - s.origem;
   const QPointF d = v / std::hypot(v.x(), v.y());
   // Six pixels back from the tip. Heads are min(12, 0.35 × length) long, so on arrows over about
   // 17 px this point falls inside the head, where it is about 2.5 px from either edge.
   const QPointF p = s.ponta - d * 6.0;
   const QColor cor = TDiagramaFasorial::CorFase(s.fase);
   // A 3×3 neighbourhood absorbs the rounding to whole pixels. img.valid skips points that fall
   // off the image.
   for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
         const int x = static_cast<int>(std::lround(p.x())) + dx;
         const int y = static_cast<int>(std::lround(p.y())) + dy;
         if (img.valid(x, y) && CorProxima(img.pixelColor(x, y), cor))
            return true;
      }
   }
   return false;
}

bool SoFundo(const QImage& img) {
   for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
         // The comparison is exact, so a single antialiased edge or text pixel makes it fail. A
         // pass therefore means nothing at all was drawn.
         if (img.pixelColor(x, y) != Fundo)
            return false;
      }
   }
   return true;
}

void InsereTensoes(VTFasores* f) {
   // A balanced 220 V set and its line voltages (about 381 V, leading by 30°). The third set
   // repeats the phase voltages under group 23, titled as the composition of line voltages. All
   // three share the 381 V scale, so phase arrows reach 220/381 of the circle.
   const Complexo fase[3] = {Polar(220, 0), Polar(220, -120), Polar(220, 120)};
   const Complexo linha[3] = {Polar(381, 30), Polar(381, -90), Polar(381, 150)};
   f->InsereFasores(0, "Tensões de fase", "V", fase, 381.0);
   f->InsereFasores(1, "Tensões de linha", "V", linha, 381.0);
   f->InsereFasores(23, "Composição das tensões de linha", "V", fase, 381.0);
}

// The owner becomes the parent, yet each form stays a window of its own. Deleting the owner
// deletes both, which the QPointers observe as null. Delete-on-close is off, so closing only hides
// the window and it can be shown again.
TEST_F(FormFasorTest, IsAResizableTopLevelWindowOwnedByItsOwner) {
   auto owner = std::make_unique<QWidget>();
   QPointer<QWidget> janela = DLL_NewFormFasor(owner.get(), apl.get());
   ASSERT_FALSE(janela.isNull());
   EXPECT_TRUE(janela->isWindow());
   EXPECT_EQ(janela->parentWidget(), owner.get());
   EXPECT_EQ(janela->windowTitle(), QStringLiteral("Diagrama Fasorial"));
   EXPECT_LT(janela->minimumWidth(), janela->maximumWidth());
   EXPECT_FALSE(janela->testAttribute(Qt::WA_DeleteOnClose));
   QPointer<QWidget> cscf = DLL_NewFormFasorCsCf(owner.get(), apl.get());
   ASSERT_FALSE(cscf.isNull());
   EXPECT_TRUE(cscf->isWindow());
   EXPECT_TRUE(cscf->windowTitle().startsWith(QStringLiteral("Diagrama Fasorial")));
   owner.reset();
   EXPECT_TRUE(janela.isNull());
   EXPECT_TRUE(cscf.isNull());
}

// Esc closes both kinds of window, as the close box does; other keys leave it open.
TEST_F(FormFasorTest, EscClosesTheWindow) {
   // sendEvent delivers the key at once, so visibility can be checked right after each one.
   for (bool cscf : {false, true}) {
      Cria(cscf);
      form->show();
      QKeyEvent outra(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
      QApplication::sendEvent(form.get(), &outra);
      EXPECT_TRUE(form->isVisible()) << cscf;
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(form.get(), &esc);
      EXPECT_FALSE(form->isVisible()) << cscf;
   }
}

TEST_F(FormFasorTest, DrawsEachPhaseColourAtItsArrowTip) {
   Cria(false);
   InsereTensoes(fasores);
   const QImage img = Desenha(600, 400);
   const TDiagramaFasorial d = Geometria(false);
   // Without the sequence split, each set gets its own panel.
   ASSERT_EQ(d.Paineis().size(), 3u);
   for (const PainelFasorial& p : d.Paineis()) {
      ASSERT_FALSE(p.setas.empty());
      for (const SetaFasorial& s : p.setas) {
         EXPECT_TRUE(TemCorPertoDaPonta(img, s))
             << p.titulo.toStdString() << " " << s.rotulo.toStdString();
      }
   }
   // Phase A of the first set points to the right of its centre, level with it.
   const SetaFasorial& a = d.Paineis()[0].setas[0];
   EXPECT_GT(a.ponta.x(), d.Paineis()[0].centro.x() + 10);
   // Phase A is 220∠0°, so its imaginary part is zero and its tip lies exactly on the centre's
   // row.
   EXPECT_NEAR(a.ponta.y(), d.Paineis()[0].centro.y(), 1e-6);
   EXPECT_TRUE(
       CorProxima(img.pixelColor(static_cast<int>(a.ponta.x()) - 6, static_cast<int>(a.ponta.y())),
                  TDiagramaFasorial::CorFase(0)));
}

// The diagram's white is its own, whatever the desktop's palette: a dark
// palette draws the same picture, and every text colour drawn on the white
// reads on it.
TEST_F(FormFasorTest, DrawsItsOwnColoursOnADarkPaletteToo) {
   // Before the pictures are compared, every text and arrow colour must reach kContrasteMinimo
   // against the diagram's white.
   for (const QColor& cor : {TDiagramaFasorial::CorTitulo(), TDiagramaFasorial::CorEscala(),
                             TDiagramaFasorial::CorFase(0), TDiagramaFasorial::CorFase(1),
                             TDiagramaFasorial::CorFase(2), TDiagramaFasorial::CorFase(3)})
      EXPECT_GE(Contraste(cor, TDiagramaFasorial::CorFundo()), kContrasteMinimo)
          << cor.name().toStdString();
   Cria(false);
   InsereTensoes(fasores);
   const QImage clara = Desenha(600, 400);
   QImage escura;
   {
      // The braces bound the TTroca object, so only this render is made while the dark palette is
      // set.
      TTroca paleta(TrocaPaleta, PaletaEscura());
      escura = Desenha(600, 400);
   }
   // Identical images mean no colour in the drawing comes from the palette.
   EXPECT_EQ(clara, escura);
   EXPECT_EQ(clara.pixelColor(1, 1), TDiagramaFasorial::CorFundo());
}

TEST_F(FormFasorTest, RepaintsForItsNewSizeAfterAResize) {
   Cria(false);
   InsereTensoes(fasores);
   // A first paint at 600×400, so the smaller paint must replace any layout left over from it.
   Desenha(600, 400);
   const QImage pequena = Desenha(320, 240);
   EXPECT_EQ(pequena.size(), QSize(320, 240));
   const TDiagramaFasorial d = Geometria(false);
   for (const PainelFasorial& p : d.Paineis()) {
      EXPECT_LE(p.area.right(), 320.0);
      for (const SetaFasorial& s : p.setas)
         EXPECT_TRUE(TemCorPertoDaPonta(pequena, s)) << s.rotulo.toStdString();
   }
   const QImage grande = Desenha(900, 700);
   const TDiagramaFasorial g = Geometria(false);
   // A bigger window yields a bigger scale circle.
   EXPECT_GT(g.Paineis()[0].raioEscala, d.Paineis()[0].raioEscala);
   for (const PainelFasorial& p : g.Paineis()) {
      for (const SetaFasorial& s : p.setas)
         EXPECT_TRUE(TemCorPertoDaPonta(grande, s)) << s.rotulo.toStdString();
   }
   // Shown on screen, a resize repaints by itself.
   form->show();
   // On a shown window the resize arrives as events. processEvents runs them, and grab then
   // captures the window at its new size.
   form->resize(500, 360);
   QApplication::processEvents();
   const QImage mostrada = form->grab().toImage();
   ASSERT_EQ(mostrada.size(), QSize(500, 360));
   const TDiagramaFasorial m = Geometria(false);
   for (const PainelFasorial& p : m.Paineis()) {
      for (const SetaFasorial& s : p.setas)
         EXPECT_TRUE(TemCorPertoDaPonta(mostrada, s)) << s.rotulo.toStdString();
   }
}

TEST_F(FormFasorTest, AnEmptySetListDrawsJustTheBackground) {
   Cria(false);
   EXPECT_TRUE(SoFundo(Desenha(600, 400)));
   InsereTensoes(fasores);
   EXPECT_FALSE(SoFundo(Desenha(600, 400)));
   // The window reads the shared object on every paint.
   fasores->LimpaFasores();
   EXPECT_TRUE(SoFundo(Desenha(600, 400)));
}

TEST_F(FormFasorTest, AWindowWithoutAPhasorObjectDrawsJustTheBackground) {
   // Two ways to have no data: no registry at all, and a registry without a phasor object. The
   // images are not pre-filled, so the window itself must paint every pixel white.
   std::unique_ptr<VTApl> vazio(NewObjApl(nullptr, nullptr));
   std::unique_ptr<QWidget> semRegistro(DLL_NewFormFasor(nullptr, nullptr));
   std::unique_ptr<QWidget> semObjeto(DLL_NewFormFasor(nullptr, vazio.get()));
   for (QWidget* w : {semRegistro.get(), semObjeto.get()}) {
      w->resize(300, 200);
      QImage img(300, 200, QImage::Format_ARGB32);
      w->render(&img);
      EXPECT_TRUE(SoFundo(img));
   }
}

// With cscf and one set of each kind, the phase set takes the left half and the sequence set the
// right, one row each.
TEST_F(FormFasorTest, SequenceSetsAreDrawnInTheRightColumn) {
   Cria(true);
   const Complexo fase[3] = {Polar(200, 0), Polar(150, -100), Polar(120, 130)};
   // Magnitudes 20, 150 and 40. With no scale given, the largest, 150, becomes the full scale.
   const Complexo seq[3] = {Polar(20, 40), Polar(150, 0), Polar(40, -60)};
   fasores->InsereFasores(0, "Tensões de fase", "V", fase, 0.0);
   fasores->InsereFasores(2, "Tensões de fase - Comp. Simétricas", "V", seq, 0.0);
   const QImage img = Desenha(600, 400);
   const TDiagramaFasorial d = Geometria(true);
   ASSERT_EQ(d.Paineis().size(), 2u);
   EXPECT_LT(d.Paineis()[0].centro.x(), 300.0);
   EXPECT_GT(d.Paineis()[1].centro.x(), 300.0);
   for (const PainelFasorial& p : d.Paineis()) {
      ASSERT_EQ(p.setas.size(), 3u);
      for (const SetaFasorial& s : p.setas)
         EXPECT_TRUE(TemCorPertoDaPonta(img, s)) << s.rotulo.toStdString();
   }
   // Sequence labels are digits. 20 has two digits before the point, so it prints with two
   // decimals as 20.00.
   EXPECT_EQ(d.Paineis()[1].setas[0].rotulo, QStringLiteral("0: 20.00 V"));
}

TEST_F(FormFasorTest, InvalidValuesPaintWithoutTrouble) {
   Cria(false);
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   const Complexo ruins[3] = {Complexo(nan, 0), Complexo(inf, inf), Complexo(0, 0)};
   const Complexo bons[3] = {Polar(1, 0), Polar(1, -120), Polar(1, 120)};
   // The first set has nothing finite above zero, so its panel gets no arrows. The second set's
   // infinite scale falls back to its largest modulus, 1, so its arrows still draw.
   fasores->InsereFasores(0, "", "", ruins, nan);
   fasores->InsereFasores(22, "Componentes de Clarke (destino)", "", bons, inf);
   const QImage img = Desenha(600, 400);
   const TDiagramaFasorial d = Geometria(false);
   ASSERT_EQ(d.Paineis().size(), 2u);
   EXPECT_TRUE(d.Paineis()[0].setas.empty());
   for (const SetaFasorial& s : d.Paineis()[1].setas)
      EXPECT_TRUE(TemCorPertoDaPonta(img, s));
   // Tiny windows paint too.
   EXPECT_FALSE(Desenha(1, 1).isNull());
}
// The window says in words what it draws: its drawing is a picture named
// after its sets, whose description is the diagram read aloud, and follows
// the sets whenever the window paints them anew.
TEST_F(FormFasorTest, TheDrawingIsAPictureDescribedInWords) {
   for (bool cscf : {false, true}) {
      SCOPED_TRACE(cscf);
      Cria(cscf);
      // The object persists across both passes of the loop, so it is emptied before each pass
      // refills it.
      fasores->LimpaFasores();
      InsereTensoes(fasores);
      Desenha(600, 400);
      // The drawing is a child widget named VistaFasorial, filling the whole window.
      auto* vista = form->findChild<QWidget*>(QStringLiteral("VistaFasorial"));
      ASSERT_NE(vista, nullptr);
      EXPECT_EQ(vista->geometry(), form->rect());
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(vista);
      ASSERT_NE(i, nullptr);
      EXPECT_EQ(i->role(), QAccessible::Graphic);
      // The window itself is a window with its title, not an empty filler.
      QAccessibleInterface* j = QAccessible::queryAccessibleInterface(form.get());
      ASSERT_NE(j, nullptr);
      EXPECT_EQ(j->role(), QAccessible::Window);
      EXPECT_EQ(j->text(QAccessible::Name), form->windowTitle());
      const TDiagramaFasorial d = Geometria(cscf);
      // The name and description must be exactly what the static helpers make from the same
      // layout.
      EXPECT_EQ(NomeAcessivel(vista), TDiagramaFasorial::NomeDiagrama(d.Paineis()));
      EXPECT_EQ(DescricaoAcessivel(vista), TDiagramaFasorial::Descricao(d.Paineis()));
      // Magnitudes from 100 to 999 print with one decimal, hence 220.0 and 381.0.
      EXPECT_TRUE(DescricaoAcessivel(vista).startsWith(
          QStringLiteral("Tensões de fase: A: 220.0 V, ângulo 0.00°; B: 220.0 V, ângulo "
                         "-120.00°; C: 220.0 V, ângulo 120.00°. Escala: 381.0 V.\n")))
          << DescricaoAcessivel(vista).toStdString();
      // The tooltip carries the same words as the accessible description.
      EXPECT_EQ(vista->toolTip(), DescricaoAcessivel(vista));

      fasores->LimpaFasores();
      // Components 1 and 2 are zero, below the tolerance, so they read as nulo. The full scale is
      // then the 2 A of component 0, printed with three decimals.
      const Complexo seq[3] = {Polar(2, 45), Polar(0, 0), Polar(0, 0)};
      fasores->InsereFasores(12, "Correntes de fase - Comp. Simétricas", "A", seq, 0.0);
      Desenha(600, 400);
      EXPECT_EQ(NomeAcessivel(vista),
                QStringLiteral("Diagrama fasorial: Correntes de fase - Comp. Simétricas"));
      EXPECT_EQ(DescricaoAcessivel(vista),
                QStringLiteral("Correntes de fase - Comp. Simétricas: 0: 2.000 A, ângulo "
                               "45.00°; 1: nulo; 2: nulo. Escala: 2.000 A."));
   }
}

// The window that takes the keyboard (a window's transient child counts as
// active for the window system as soon as its owner is).
bool Ativa(QWidget* janela) {
   // The window system activates windows asynchronously, so this polls, processing events, until
   // activation or the timeout.
   return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; });
}

// Opened over the window the student works in, the diagram has the focus, so
// that it is read at once; Esc closes it and the focus is back on the value
// the student left, as it is after the close box.
TEST_F(FormFasorTest, TheDrawingHasTheFocusAndEscGivesItBack) {
   // One pass closes the window with the close box and the other with Esc, over a widget that
   // stands for the exercise window.
   for (bool caixa : {false, true}) {
      SCOPED_TRACE(caixa ? "close box" : "Esc");
      QWidget exercicio;
      auto* layout = new QVBoxLayout(&exercicio);
      auto* primeiro = new QLineEdit(&exercicio);
      auto* segundo = new QLineEdit(&exercicio);
      layout->addWidget(primeiro);
      layout->addWidget(segundo);
      exercicio.show();
      exercicio.activateWindow();
      ASSERT_TRUE(Ativa(&exercicio));
      // The focus goes to the second field, so its return later proves the previous focus was
      // restored rather than handed to the first widget.
      segundo->setFocus();
      InsereTensoes(fasores);
      QPointer<QWidget> janela = DLL_NewFormFasor(&exercicio, apl.get());
      janela->show();
      janela->activateWindow();
      ASSERT_TRUE(Ativa(janela));
      auto* vista = janela->findChild<QWidget*>(QStringLiteral("VistaFasorial"));
      EXPECT_EQ(QApplication::focusWidget(), vista);
      VerificaNomesAcessiveis(janela, "FormFasor");
      // The drawing is the only stop in the Tab order.
      EXPECT_EQ(CicloTab(janela), QList<QWidget*>{vista});
      if (caixa)
         janela->close();
      else
         QTest::keyClick(vista, Qt::Key_Escape);
      EXPECT_FALSE(janela->isVisible());
      EXPECT_TRUE(Ativa(&exercicio));
      // Focus returns to the very field that had it before the diagram opened.
      EXPECT_EQ(QApplication::focusWidget(), segundo);
      // Shown again, it has the focus again.
      janela->show();
      janela->activateWindow();
      ASSERT_TRUE(Ativa(janela));
      EXPECT_EQ(QApplication::focusWidget(), vista);
      janela->hide();
   }
}
}  // namespace
