// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TVistaFasorial.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "VTApl.h"

namespace {
// A plain widget reads as an empty "filler"; the diagram is a picture, with
// its name and description.
QAccessibleInterface* Acessivel(const QString& classe, QObject* objeto) {
   // Qt asks this factory for every object it needs an accessible interface for. It answers only
   // for this widget's class, matched by name, and returns null for every other class so that Qt's
   // own factories handle them.
   if (classe == QLatin1String("TVistaFasorial") && objeto && objeto->isWidgetType())
      return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Graphic);
   return nullptr;
}
}  // namespace

TVistaFasorial::TVistaFasorial(QWidget* pai, VTApl* apl, bool separaSequencias)
    : QWidget(pai), apl(apl), diagrama(separaSequencias) {
   // A function-local static runs the lambda once per process, so the factory is installed once
   // however many diagram windows are built.
   static const bool instalada = [] {
      QAccessible::installFactory(Acessivel);
      return true;
   }();
   (void)instalada;
   setObjectName(QStringLiteral("VistaFasorial"));
   // Everything is painted here, background included.
   setAttribute(Qt::WA_OpaquePaintEvent);
   setFocusPolicy(Qt::StrongFocus);
   // With no panels yet, these are the texts of an empty diagram until the first paint lays one
   // out.
   setAccessibleName(TDiagramaFasorial::NomeDiagrama({}));
   setAccessibleDescription(TDiagramaFasorial::Descricao({}));
}

TVistaFasorial::~TVistaFasorial() = default;

std::vector<ConjuntoFasores> TVistaFasorial::LeConjuntos() const {
   std::vector<ConjuntoFasores> conjuntos;
   // Asked on every paint: the one object is refilled by whichever exercise
   // window shows its phasors.
   VTFasores* fasores = BuscaObjeto<VTFasores>(apl);
   if (fasores == nullptr)
      return conjuntos;
   // An index the object reports as out of range gives null and is skipped. Each set is copied, so
   // the layout keeps no pointer into the object, which another exercise may refill.
   const int n = fasores->PM_GetNumConjuntos();
   for (int i = 0; i < n; ++i) {
      if (const ConjuntoFasores* c = fasores->PM_GetConjunto(i))
         conjuntos.push_back(*c);
   }
   return conjuntos;
}

void TVistaFasorial::AtualizaTextos() {
   // Set only when they change: each change is announced to the screen reader.
   const QString nome = TDiagramaFasorial::NomeDiagrama(diagrama.Paineis());
   const QString descricao = TDiagramaFasorial::Descricao(diagrama.Paineis());
   if (accessibleName() != nome)
      setAccessibleName(nome);
   if (accessibleDescription() != descricao)
      setAccessibleDescription(descricao);
   // The tooltip gives sighted users the same words the screen reader gets.
   if (toolTip() != descricao)
      setToolTip(descricao);
}

void TVistaFasorial::paintEvent(QPaintEvent*) {
   QPainter painter(this);
   painter.fillRect(rect(), TDiagramaFasorial::CorFundo());
   const std::vector<ConjuntoFasores> conjuntos = LeConjuntos();
   // The font is set before Monta so labels are measured in the font they are drawn in. Reversing
   // the two would place label boxes by the previous measure.
   diagrama.DefineFonte(font());
   diagrama.Monta(conjuntos, QRectF(rect()));
   AtualizaTextos();
   // With no sets only the background is drawn, but the texts above are still refreshed, so
   // assistive technology hears the empty diagram.
   if (conjuntos.empty())
      return;
   painter.setRenderHint(QPainter::Antialiasing, true);
   painter.setRenderHint(QPainter::TextAntialiasing, true);
   for (const PainelFasorial& painel : diagrama.Paineis())
      DesenhaPainel(painter, painel);
}

void TVistaFasorial::DesenhaPainel(QPainter& painter, const PainelFasorial& painel) const {
   // The save/restore pair keeps this panel's clip, pen, brush and font from leaking into the next
   // panel.
   painter.save();
   painter.setClipRect(painel.area);

   painter.setPen(QPen(QColor(210, 210, 210), 1.0));
   painter.setBrush(Qt::NoBrush);
   // The frame is inset 2 pixels so its 1-pixel line falls inside the clip rectangle.
   painter.drawRoundedRect(painel.area.adjusted(2, 2, -2, -2), 4, 4);

   QFont fonteTitulo = font();
   fonteTitulo.setBold(true);
   painter.setFont(fonteTitulo);
   painter.setPen(TDiagramaFasorial::CorTitulo());
   // A title wider than its area is cut at the right with an ellipsis.
   const QString titulo = painter.fontMetrics().elidedText(
       painel.titulo, Qt::ElideRight, static_cast<int>(painel.areaTitulo.width()));
   painter.drawText(painel.areaTitulo, Qt::AlignCenter, titulo);

   // Axes, the scale circle and a dotted half-scale circle.
   const QPointF& c = painel.centro;
   const double e = painel.raioEixos;
   painter.setPen(QPen(QColor(170, 170, 170), 1.0));
   painter.drawLine(QPointF(c.x() - e, c.y()), QPointF(c.x() + e, c.y()));
   painter.drawLine(QPointF(c.x(), c.y() - e), QPointF(c.x(), c.y() + e));
   // When the radius is zero, only the axes are drawn.
   if (painel.raioEscala > 0.0) {
      painter.setPen(QPen(QColor(120, 120, 120), 1.0));
      painter.drawEllipse(c, painel.raioEscala, painel.raioEscala);
      painter.setPen(QPen(QColor(190, 190, 190), 1.0, Qt::DotLine));
      painter.drawEllipse(c, painel.raioEscala / 2.0, painel.raioEscala / 2.0);
   }

   // Differences under the phasors they join.
   for (const SetaFasorial& s : painel.setas) {
      if (s.composicao)
         DesenhaSeta(painter, s);
   }
   // The phasors are drawn second, so they lie on top of the dashed differences.
   for (const SetaFasorial& s : painel.setas) {
      if (!s.composicao)
         DesenhaSeta(painter, s);
   }
   // A black dot of radius 2 marks the common origin, over the arrows' tails.
   painter.setBrush(QColor(0, 0, 0));
   painter.setPen(Qt::NoPen);
   painter.drawEllipse(c, 2.0, 2.0);

   painter.setFont(font());
   for (const SetaFasorial& s : painel.setas)
      DesenhaRotulo(painter, s);

   if (!painel.textoEscala.isEmpty()) {
      painter.setPen(TDiagramaFasorial::CorEscala());
      painter.drawText(painel.areaEscala, Qt::AlignCenter, painel.textoEscala);
   }
   painter.restore();
}

void TVistaFasorial::DesenhaSeta(QPainter& painter, const SetaFasorial& seta) const {
   const QPolygonF ponta = TDiagramaFasorial::PontaSeta(seta);
   // When PontaSeta gives no triangle, neither shaft nor head is drawn.
   if (ponta.isEmpty())
      return;
   const QColor cor = TDiagramaFasorial::CorFase(seta.fase);
   // Differences are dashed at 1.5 pixels and phasors solid at 2, both in the phase colour. The
   // flat cap keeps the shaft from poking past the head's base.
   QPen pen(cor, seta.composicao ? 1.5 : 2.0, seta.composicao ? Qt::DashLine : Qt::SolidLine);
   pen.setCapStyle(Qt::FlatCap);
   painter.setPen(pen);
   // The shaft ends where the head begins.
   painter.drawLine(seta.origem, (ponta[1] + ponta[2]) / 2.0);
   // The head is filled as a path with no outline, so it keeps its exact triangle whatever the
   // pen.
   QPainterPath cabeca;
   cabeca.addPolygon(ponta);
   cabeca.closeSubpath();
   painter.fillPath(cabeca, cor);
}

void TVistaFasorial::DesenhaRotulo(QPainter& painter, const SetaFasorial& seta) const {
   // Placed by the diagram, clear of everything else, for this font.
   painter.setPen(TDiagramaFasorial::CorFase(seta.fase));
   // The box was sized and placed for this text by PosicionaRotulos, so centring it there draws
   // the label in the room kept clear for it.
   painter.drawText(seta.caixa, Qt::AlignCenter, seta.rotulo);
}
