// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a phasor diagram puts its panels, circles, arrows and labels, in the
// pixels of a given rectangle. Nothing here paints: the window draws what this
// computes, and tests check it without a window.

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "VTFasores.h"

class QFont;

// The size a text takes on screen, in pixels.
using TMedidaTexto = std::function<QSizeF(const QString&)>;

struct SetaFasorial {
   int fase = 0;             // 0, 1, 2: which phase or sequence, for colour and label
   bool composicao = false;  // a difference of two phasors, drawn from tip to tip
   int subtraida = -1;       // of a difference: the phasor it subtracts from `fase`
   QPointF origem;
   QPointF ponta;
   QString rotulo;       // "A: 127.0 V"
   double angulo = 0.0;  // of the phasor drawn, in degrees, in (-180, 180]
   // The label lies beside this point, on the side that alinhamento names
   // (AlignLeft: the text starts at the point; AlignTop: the text hangs below it).
   QPointF ancora;
   Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
   QPointF direcaoRotulo{1.0, 0.0};  // the way the label leans from its arrow
   QRectF caixa;                     // where the label's text is drawn, centred
};

struct PainelFasorial {
   int grupo = 0;  // the set's, which names its phasors
   QRectF area;
   QRectF areaTitulo;
   QRectF areaEscala;
   QString titulo;
   QString textoEscala;  // "" when the set has nothing to scale by
   QRectF caixaEscala;   // what the scale text takes, centred in areaEscala
   QPointF centro;
   double raioEscala = 0.0;  // pixels of the circle that stands for `escala`
   double raioEixos = 0.0;   // half length of the axes
   double escala = 0.0;      // magnitude on the circle, in the set's unit; 0: nothing drawable
   std::vector<SetaFasorial> setas;
   // The names of the set's phasors too small to draw ("0" of a balanced set).
   std::vector<QString> nulos;
};

class TDiagramaFasorial {
public:
   // separaSequencias: the sets of symmetrical components get a column of
   // their own, beside the phase sets.
   explicit TDiagramaFasorial(bool separaSequencias = false);

   // Labels are measured in this font from now on (else by MedidaPadrao).
   void DefineFonte(const QFont& fonte);

   // One panel per set, in the order of the sets.
   void Monta(const std::vector<ConjuntoFasores>& conjuntos, const QRectF& area);
   const std::vector<PainelFasorial>& Paineis() const { return paineis; }

   // n cells, row by row, in the column count that gives the diagrams the largest circles.
   static std::vector<QRectF> Grade(const QRectF& area, int n);
   static PainelFasorial MontaPainel(const ConjuntoFasores& conjunto, const QRectF& area,
                                     const TMedidaTexto& medida = MedidaPadrao());
   // A 12-pixel sans-serif font's size, a little generous, for use without a font.
   static TMedidaTexto MedidaPadrao();
   // The magnitude on the scale circle: a positive `escala` as given, otherwise
   // the largest magnitude of the set; 0 when no phasor can be drawn.
   static double EscalaConjunto(const ConjuntoFasores& conjunto);
   static bool GrupoSequencia(int grupo);
   static bool GrupoComposicao(int grupo);
   static QString RotuloFase(int grupo, int i);
   static QString RotuloComposicao(int grupo, int i);
   // Where the label's text is drawn.
   static QRectF CaixaRotulo(const SetaFasorial& seta) { return seta.caixa; }
   // The arrowhead's triangle, tip first.
   static QPolygonF PontaSeta(const SetaFasorial& seta);
   // Places every label inside its panel and clear of the other labels, of
   // the arrowheads, of the dashed differences, of the title and of the scale
   // text: as near its arrow as it can, leaning outward, turning aside from
   // its lean only as far as it must and crossing as few arrows as it can.
   static void PosicionaRotulos(PainelFasorial& painel, const TMedidaTexto& medida);
   // About four significant digits, '.' as decimal separator, then the unit.
   static QString FormataModulo(double modulo, const std::string& unidade);
   // Two decimals and the degree sign, in (-180, 180]: "-120.00°".
   static QString FormataAngulo(double graus);

   // The diagram in words, for those who cannot see it: what it is ("Diagrama
   // fasorial: Tensões de fase; Tensões de linha"), and, a line per panel,
   // every phasor drawn with its label as drawn and its angle, then the scale.
   static QString NomeDiagrama(const std::vector<PainelFasorial>& paineis);
   static QString Descricao(const std::vector<PainelFasorial>& paineis);
   static QString DescricaoPainel(const PainelFasorial& painel);
   // The diagram is drawn on a fixed white whatever the desktop's palette,
   // so every colour drawn on it is fixed too, each reading at least 4.5:1 on
   // the white: the phases' arrows and labels, the titles, the scale text.
   static QColor CorFase(int i);
   static QColor CorFundo() { return QColor(255, 255, 255); }
   static QColor CorTitulo() { return QColor(0, 0, 0); }
   static QColor CorEscala() { return QColor(90, 90, 90); }

private:
   bool separaSequencias;
   TMedidaTexto medida;
   std::vector<PainelFasorial> paineis;
};
