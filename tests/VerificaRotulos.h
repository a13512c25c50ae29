// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check that a phasor diagram's labels collide with nothing: each lies
// inside its panel below the title, and covers no other label, no arrowhead,
// no dashed difference and no scale text.

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>
#include <complex>
#include <string>
#include <vector>

#include "TDiagramaFasorial.h"
#include "VTFasores.h"

namespace apoio {

// More than a touch: a line drawn on a box's edge does not cover its text.
inline bool Sobrepoe(const QRectF& a, const QRectF& b) {
   const QRectF c = a.intersected(b);
   return !c.isEmpty() && c.width() > 0.5 && c.height() > 0.5;
}

// Whether the segment passes through the box's inside, point by point.
inline bool Atravessa(const QRectF& caixa, const QPointF& a, const QPointF& b) {
   const QRectF dentro = caixa.adjusted(0.5, 0.5, -0.5, -0.5);
   for (int k = 0; k <= 400; ++k) {
      if (dentro.contains(a + (b - a) * (k / 400.0)))
         return true;
   }
   return false;
}

// What the labels of a panel run into, in words; empty when nothing.
inline std::vector<std::string> ColisoesRotulos(const PainelFasorial& p) {
   std::vector<std::string> colisoes;
   QRectF sala = p.area;
   sala.setTop(p.areaTitulo.bottom());
   for (size_t i = 0; i < p.setas.size(); ++i) {
      const SetaFasorial& s = p.setas[i];
      const std::string nome = "\"" + s.rotulo.toStdString() + "\"";
      if (!sala.adjusted(-0.01, -0.01, 0.01, 0.01).contains(s.caixa))
         colisoes.push_back(nome + " leaves its panel");
      if (!p.textoEscala.isEmpty() && Sobrepoe(s.caixa, p.caixaEscala))
         colisoes.push_back(nome + " runs into \"" + p.textoEscala.toStdString() + "\"");
      for (size_t j = 0; j < p.setas.size(); ++j) {
         const SetaFasorial& o = p.setas[j];
         const std::string outro = "\"" + o.rotulo.toStdString() + "\"";
         if (j < i && Sobrepoe(s.caixa, o.caixa))
            colisoes.push_back(nome + " lies on " + outro);
         const QPolygonF ponta = TDiagramaFasorial::PontaSeta(o);
         if (!ponta.isEmpty() &&
             Sobrepoe(s.caixa, QPolygonF(s.caixa).intersected(ponta).boundingRect()))
            colisoes.push_back(nome + " covers the arrowhead of " + outro);
         if (o.composicao && Atravessa(s.caixa, o.origem, o.ponta))
            colisoes.push_back(nome + " crosses the dashed line of " + outro);
      }
   }
   return colisoes;
}

// A set as a fixture would write it: group, then each phasor as magnitude
// and angle in degrees, then the scale.
inline std::string DescreveConjunto(const ConjuntoFasores& c) {
   std::string texto = "{" + std::to_string(c.grupo);
   for (int i = 0; i < 3; ++i) {
      texto += ", Polar(" + std::to_string(std::abs(c.fasor[i])) + ", " +
               std::to_string(std::arg(c.fasor[i]) * 180.0 / 3.14159265358979323846) + ")";
   }
   return texto + ", " + std::to_string(c.escala) + ", \"" + c.unidade + "\"}";
}

inline void VerificaRotulos(const TDiagramaFasorial& diagrama, const std::string& caso,
                            const std::vector<ConjuntoFasores>& conjuntos = {}) {
   const auto& paineis = diagrama.Paineis();
   for (size_t k = 0; k < paineis.size(); ++k) {
      const PainelFasorial& p = paineis[k];
      for (const std::string& c : ColisoesRotulos(p)) {
         ADD_FAILURE() << caso << ", " << p.titulo.toStdString() << " " << p.area.width() << "x"
                       << p.area.height() << ": " << c << " "
                       << (k < conjuntos.size() ? DescreveConjunto(conjuntos[k]) : "");
      }
   }
}

// The diagram as the phasor window draws the shared sets now, at its size and
// in its font.
inline void VerificaRotulosJanela(const QWidget* formFasor, VTFasores* fasores,
                                  const std::string& caso) {
   ASSERT_TRUE(formFasor && fasores) << caso;
   std::vector<ConjuntoFasores> conjuntos;
   for (int i = 0; i < fasores->PM_GetNumConjuntos(); ++i)
      conjuntos.push_back(*fasores->PM_GetConjunto(i));
   TDiagramaFasorial d(formFasor->objectName() == QStringLiteral("FormFasorCsCf"));
   d.DefineFonte(formFasor->font());
   d.Monta(conjuntos, QRectF(formFasor->rect()));
   VerificaRotulos(d, caso, conjuntos);
}

}  // namespace apoio
