// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormFasor.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "VTApl.h"

TFormFasor::TFormFasor(QWidget* owner, VTApl* apl, bool separaSequencias)
    : QWidget(owner, Qt::Window), apl(apl), diagrama(separaSequencias) {
   setObjectName(separaSequencias ? QStringLiteral("FormFasorCsCf") : QStringLiteral("FormFasor"));
   setWindowTitle(separaSequencias
                      ? QStringLiteral("Diagrama Fasorial - Componentes de Fase e Simétricas")
                      : QStringLiteral("Diagrama Fasorial"));
   // Everything is painted here, background included.
   setAttribute(Qt::WA_OpaquePaintEvent);
   // In pixels, as the diagram's layout counts the room for its labels.
   QFont fonte = font();
   fonte.setPixelSize(12);
   setFont(fonte);
   setMinimumSize(240, 180);
   resize(sizeHint());
}

TFormFasor::~TFormFasor() = default;

std::vector<ConjuntoFasores> TFormFasor::LeConjuntos() const {
   std::vector<ConjuntoFasores> conjuntos;
   // Asked on every paint: the one object is refilled by whichever exercise
   // window shows its phasors.
   VTFasores* fasores = BuscaObjeto<VTFasores>(apl);
   if (fasores == nullptr)
      return conjuntos;
   const int n = fasores->PM_GetNumConjuntos();
   for (int i = 0; i < n; ++i) {
      if (const ConjuntoFasores* c = fasores->PM_GetConjunto(i))
         conjuntos.push_back(*c);
   }
   return conjuntos;
}

void TFormFasor::paintEvent(QPaintEvent*) {
   QPainter painter(this);
   painter.fillRect(rect(), CorFundo());
   const std::vector<ConjuntoFasores> conjuntos = LeConjuntos();
   if (conjuntos.empty())
      return;
   diagrama.DefineFonte(font());
   diagrama.Monta(conjuntos, QRectF(rect()));
   painter.setRenderHint(QPainter::Antialiasing, true);
   painter.setRenderHint(QPainter::TextAntialiasing, true);
   for (const PainelFasorial& painel : diagrama.Paineis())
      DesenhaPainel(painter, painel);
}

void TFormFasor::keyPressEvent(QKeyEvent* event) {
   if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
   }
   QWidget::keyPressEvent(event);
}

void TFormFasor::DesenhaPainel(QPainter& painter, const PainelFasorial& painel) const {
   painter.save();
   painter.setClipRect(painel.area);

   painter.setPen(QPen(QColor(210, 210, 210), 1.0));
   painter.setBrush(Qt::NoBrush);
   painter.drawRoundedRect(painel.area.adjusted(2, 2, -2, -2), 4, 4);

   QFont fonteTitulo = font();
   fonteTitulo.setBold(true);
   painter.setFont(fonteTitulo);
   painter.setPen(TDiagramaFasorial::CorTitulo());
   const QString titulo = painter.fontMetrics().elidedText(
       painel.titulo, Qt::ElideRight, static_cast<int>(painel.areaTitulo.width()));
   painter.drawText(painel.areaTitulo, Qt::AlignCenter, titulo);

   // Axes, the scale circle and a dotted half-scale circle.
   const QPointF& c = painel.centro;
   const double e = painel.raioEixos;
   painter.setPen(QPen(QColor(170, 170, 170), 1.0));
   painter.drawLine(QPointF(c.x() - e, c.y()), QPointF(c.x() + e, c.y()));
   painter.drawLine(QPointF(c.x(), c.y() - e), QPointF(c.x(), c.y() + e));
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
   for (const SetaFasorial& s : painel.setas) {
      if (!s.composicao)
         DesenhaSeta(painter, s);
   }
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

void TFormFasor::DesenhaSeta(QPainter& painter, const SetaFasorial& seta) const {
   const QPolygonF ponta = TDiagramaFasorial::PontaSeta(seta);
   if (ponta.isEmpty())
      return;
   const QColor cor = TDiagramaFasorial::CorFase(seta.fase);
   QPen pen(cor, seta.composicao ? 1.5 : 2.0, seta.composicao ? Qt::DashLine : Qt::SolidLine);
   pen.setCapStyle(Qt::FlatCap);
   painter.setPen(pen);
   // The shaft ends where the head begins.
   painter.drawLine(seta.origem, (ponta[1] + ponta[2]) / 2.0);
   QPainterPath cabeca;
   cabeca.addPolygon(ponta);
   cabeca.closeSubpath();
   painter.fillPath(cabeca, cor);
}

void TFormFasor::DesenhaRotulo(QPainter& painter, const SetaFasorial& seta) const {
   // Placed by the diagram, clear of everything else, for this font.
   painter.setPen(TDiagramaFasorial::CorFase(seta.fase));
   painter.drawText(seta.caixa, Qt::AlignCenter, seta.rotulo);
}
