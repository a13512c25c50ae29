#pragma once
// Where a phasor diagram puts its panels, circles, arrows and labels, in the
// pixels of a given rectangle. Nothing here paints: the window draws what this
// computes, and tests check it without a window.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "VTFasores.h"

struct SetaFasorial {
   int fase = 0;             // 0, 1, 2: which phase or sequence, for colour and label
   bool composicao = false;  // a difference of two phasors, drawn from tip to tip
   QPointF origem;
   QPointF ponta;
   QString rotulo;  // "A: 127.0 V"
   // The label lies beside this point, on the side that alinhamento names
   // (AlignLeft: the text starts at the point; AlignTop: the text hangs below it).
   QPointF ancora;
   Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
   QPointF direcaoRotulo{1.0, 0.0};  // the way the label leans from its arrow
};

struct PainelFasorial {
   QRectF area;
   QRectF areaTitulo;
   QRectF areaEscala;
   QString titulo;
   QString textoEscala;  // "" when the set has nothing to scale by
   QPointF centro;
   double raioEscala = 0.0;  // pixels of the circle that stands for `escala`
   double raioEixos = 0.0;   // half length of the axes
   double escala = 0.0;      // magnitude on the circle, in the set's unit; 0: nothing drawable
   std::vector<SetaFasorial> setas;
};

class TDiagramaFasorial {
public:
   // separaSequencias: the sets of symmetrical components get a column of
   // their own, beside the phase sets.
   explicit TDiagramaFasorial(bool separaSequencias = false);

   // One panel per set, in the order of the sets.
   void Monta(const std::vector<ConjuntoFasores>& conjuntos, const QRectF& area);
   const std::vector<PainelFasorial>& Paineis() const { return paineis; }
   bool SeparaSequencias() const { return separaSequencias; }

   // n cells, row by row, in the column count that gives the diagrams the largest circles.
   static std::vector<QRectF> Grade(const QRectF& area, int n);
   static PainelFasorial MontaPainel(const ConjuntoFasores& conjunto, const QRectF& area);
   // The magnitude on the scale circle: a positive `escala` as given, otherwise
   // the largest magnitude of the set; 0 when no phasor can be drawn.
   static double EscalaConjunto(const ConjuntoFasores& conjunto);
   static bool GrupoSequencia(int grupo);
   static bool GrupoComposicao(int grupo);
   static QString RotuloFase(int grupo, int i);
   static QString RotuloComposicao(int grupo, int i);
   // The box a label of the usual size takes beside its anchor.
   static QRectF CaixaRotulo(const SetaFasorial& seta);
   // Moves labels outward, each along its own lean, until none sits on an
   // arrowhead or on an earlier label (a few steps at most).
   static void AfastaRotulos(PainelFasorial& painel);
   // About four significant digits, '.' as decimal separator, then the unit.
   static QString FormataModulo(double modulo, const std::string& unidade);
   static QColor CorFase(int i);

private:
   bool separaSequencias;
   std::vector<PainelFasorial> paineis;
};
