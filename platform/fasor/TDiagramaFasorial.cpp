// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDiagramaFasorial.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Heights, in pixels, reserved at the top of each panel for the title and at the bottom for the
// scale text.
constexpr double AlturaTitulo = 22.0;
constexpr double AlturaEscala = 18.0;
// Side margin for a panel's title and scale boxes.
constexpr double Borda = 4.0;
// Gap between an arrow's tip and its label's anchor; also the first step out when a label is
// moved.
constexpr double AfastamentoRotulo = 5.0;
// Below this share of the full scale a phasor is rounding noise, such as the
// zero-sequence part of a balanced set, and has no direction to show.
constexpr double ToleranciaZero = 1e-9;

bool Finito(const std::complex<double>& z) {
   return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// In degrees, as the arrow points.
double AnguloGraus(const std::complex<double>& z) {
   // std::arg is in (-π, π], so the result lies in (-180, 180]; for example, 1 - i gives -45.
   return std::arg(z) * 180.0 / 3.14159265358979323846;
}

// Infinite when the parts are finite but their magnitude overflows.
double Modulo(const std::complex<double>& z) {
   return Finito(z) ? std::abs(z) : INFINITY;
}

// The largest finite modulus of the three phasors. Non-finite ones are skipped, and a set with
// none gives 0.
double MaiorModulo(const ConjuntoFasores& c) {
   double maior = 0.0;
   for (const auto& f : c.fasor) {
      const double m = Modulo(f);
      if (std::isfinite(m))
         maior = std::max(maior, m);
   }
   return maior;
}

// The room a label at an arrow's tip takes, in pixels of the window's font.
constexpr double LarguraRotulo = 72.0;
constexpr double AlturaRotulo = 16.0;

QPointF Centro(const QRectF& area) {
   // The centre sits mid-width, halfway down the height left after the title and scale. A 600×400
   // area at the origin gives (300, 22 + 360/2) = (300, 202).
   const double alturaUtil = std::max(0.0, area.height() - AlturaTitulo - AlturaEscala);
   return QPointF(area.left() + area.width() / 2.0, area.top() + AlturaTitulo + alturaUtil / 2.0);
}

// The largest radius that leaves a label's room on every side, though never
// more than a share of the panel: small panels let labels overlap the circle.
double RaioUtil(const QRectF& area) {
   // Worked case for 300×200: usable 292×160, margins min(77, 87.6) = 77 and min(21, 32) = 21,
   // radius min(146 − 77, 80 − 21) = 59.
   const double larguraUtil = std::max(0.0, area.width() - 2 * Borda);
   const double alturaUtil = std::max(0.0, area.height() - AlturaTitulo - AlturaEscala);
   const double margemH = std::min(LarguraRotulo + AfastamentoRotulo, 0.3 * larguraUtil);
   const double margemV = std::min(AlturaRotulo + AfastamentoRotulo, 0.2 * alturaUtil);
   return std::max(0.0, std::min(larguraUtil / 2.0 - margemH, alturaUtil / 2.0 - margemV));
}

// Which side of the anchor a label takes, so that it leans away from the
// arrow whose direction (in pixels, y down) is d.
Qt::Alignment AlinhamentoPara(const QPointF& d) {
   // A component must exceed 0.38 to count, so a direction within about 22° of an axis keeps the
   // label centred across it. With y down, d = (1, 0) gives AlignLeft|AlignVCenter, placing the
   // label right of the anchor, and a downward d gives AlignTop, placing it below.
   constexpr double limite = 0.38;
   Qt::Alignment a;
   if (d.x() > limite) {
      a = Qt::AlignLeft;
   } else if (d.x() < -limite) {
      a = Qt::AlignRight;
   } else {
      a = Qt::AlignHCenter;
   }
   if (d.y() > limite) {
      a |= Qt::AlignTop;
   } else if (d.y() < -limite) {
      a |= Qt::AlignBottom;
   } else {
      a |= Qt::AlignVCenter;
   }
   return a;
}

QPointF Unitario(const QPointF& v) {
   const double n = std::hypot(v.x(), v.y());
   // A zero vector gets the rightward unit, so callers always have a direction to use.
   return n > 0.0 ? v / n : QPointF(1.0, 0.0);
}

QPointF Gira(const QPointF& v, double graus) {
   // With y pointing down on screen, positive angles turn clockwise.
   const double a = graus * 3.14159265358979323846 / 180.0;
   return QPointF(v.x() * std::cos(a) - v.y() * std::sin(a),
                  v.x() * std::sin(a) + v.y() * std::cos(a));
}

// The box of a text of the given size beside its anchor, on the side the
// alignment names.
QRectF CaixaJunto(const QPointF& ancora, Qt::Alignment alinhamento, const QSizeF& tamanho) {
   // The alignment names the point of the box that sits on the anchor. AlignLeft|AlignTop makes
   // the anchor the top-left corner; AlignRight shifts the box a full width left, and AlignHCenter
   // shifts it half a width.
   QPointF canto = ancora;
   if (alinhamento & Qt::AlignRight) {
      canto.rx() -= tamanho.width();
   } else if (alinhamento & Qt::AlignHCenter) {
      canto.rx() -= tamanho.width() / 2.0;
   }
   if (alinhamento & Qt::AlignBottom) {
      canto.ry() -= tamanho.height();
   } else if (alinhamento & Qt::AlignVCenter) {
      canto.ry() -= tamanho.height() / 2.0;
   }
   return QRectF(canto, tamanho);
}

// Whether the segment a-b passes through the rectangle (Liang-Barsky clipping).
bool Cruza(const QRectF& r, const QPointF& a, const QPointF& b) {
   // t0 and t1 bound the fraction of the segment, from a to b, still inside the edges tested so
   // far. When p is 0 the segment runs parallel to that edge, and q < 0 puts it wholly outside.
   double t0 = 0.0, t1 = 1.0;
   const QPointF d = b - a;
   const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
   const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
   for (int i = 0; i < 4; ++i) {
      if (p[i] == 0.0) {
         if (q[i] < 0.0)
            return false;
         continue;
      }
      // Where p < 0 the line enters across that edge, which raises the start; where p > 0 it
      // leaves, which lowers the end.
      const double t = q[i] / p[i];
      if (p[i] < 0.0) {
         t0 = std::max(t0, t);
      } else {
         t1 = std::min(t1, t);
      }
      // An empty interval means no point of the segment lies inside the rectangle.
      if (t0 > t1)
         return false;
   }
   return true;
}

double AreaComum(const QRectF& a, const QRectF& b) {
   const QRectF c = a.intersected(b);
   // Disjoint or edge-touching rectangles give 0.
   return c.isEmpty() ? 0.0 : c.width() * c.height();
}

// How far a box lies outside the room, as an area.
double AreaFora(const QRectF& caixa, const QRectF& sala) {
   // Zero when the box lies wholly inside the room.
   return caixa.width() * caixa.height() - AreaComum(caixa, sala);
}
}  // namespace

// Label sizes use the character-count estimate until DefineFonte supplies real metrics.
TDiagramaFasorial::TDiagramaFasorial(bool separaSequencias)
    : separaSequencias(separaSequencias), medida(MedidaPadrao()) {}

void TDiagramaFasorial::DefineFonte(const QFont& fonte) {
   const QFontMetricsF fm(fonte);
   // The lambda holds its own copy of the metrics, so the measure outlives the caller's font. Two
   // pixels of padding are added to the width.
   medida = [fm](const QString& texto) {
      return QSizeF(fm.horizontalAdvance(texto) + 2.0, fm.height());
   };
}

TMedidaTexto TDiagramaFasorial::MedidaPadrao() {
   return [](const QString& texto) {
      // 7.5 px per character plus 2. For example, "A: 220.0 V" has 10 characters and measures
      // 77×16.
      return QSizeF(7.5 * static_cast<double>(texto.size()) + 2.0, AlturaRotulo);
   };
}

void TDiagramaFasorial::Monta(const std::vector<ConjuntoFasores>& conjuntos, const QRectF& area) {
   // Each call rebuilds the panels from scratch, one per set, in input order.
   paineis.clear();
   const int n = static_cast<int>(conjuntos.size());
   std::vector<QRectF> celulas;

   std::vector<int> fase, sequencia;
   for (int i = 0; i < n; ++i) {
      (GrupoSequencia(conjuntos[static_cast<size_t>(i)].grupo) ? sequencia : fase).push_back(i);
   }
   // The split applies only when both kinds are present; otherwise every set shares one grid.
   if (separaSequencias && !fase.empty() && !sequencia.empty()) {
      // Phase sets on the left, their sequence components on the right, so
      // that the n-th of each stand side by side.
      const int linhas = static_cast<int>(std::max(fase.size(), sequencia.size()));
      // Example: two phase sets and one sequence set in 600×400 give two rows 200 px high. The
      // phase sets sit at x = 0, the sequence set at x = 300 in the first row, and the lower-right
      // cell stays empty.
      const double w = area.width() / 2.0;
      const double h = area.height() / linhas;
      // Cells are indexed by set, so the panels keep input order even though cells are filled
      // column by column.
      celulas.resize(static_cast<size_t>(n));
      for (size_t k = 0; k < fase.size(); ++k) {
         celulas[static_cast<size_t>(fase[k])] =
             QRectF(area.left(), area.top() + static_cast<double>(k) * h, w, h);
      }
      for (size_t k = 0; k < sequencia.size(); ++k) {
         celulas[static_cast<size_t>(sequencia[k])] =
             QRectF(area.left() + w, area.top() + static_cast<double>(k) * h, w, h);
      }
   } else {
      celulas = Grade(area, n);
   }
   paineis.reserve(static_cast<size_t>(n));
   for (int i = 0; i < n; ++i) {
      paineis.push_back(
          MontaPainel(conjuntos[static_cast<size_t>(i)], celulas[static_cast<size_t>(i)], medida));
   }
}

std::vector<QRectF> TDiagramaFasorial::Grade(const QRectF& area, int n) {
   std::vector<QRectF> celulas;
   if (n <= 0)
      return celulas;
   // Every column count from 1 to n is tried, keeping the one whose cell allows the largest
   // radius. Only a strictly larger radius wins, so ties keep fewer columns.
   int melhorColunas = 1;
   double melhorLado = -INFINITY;
   for (int colunas = 1; colunas <= n; ++colunas) {
      const int linhas = (n + colunas - 1) / colunas;
      // For 3 sets in 600×400, one column gives radius 28, two give 59 and three give 38.4. Two
      // columns win, and the third panel goes to the lower left.
      const double lado = RaioUtil(QRectF(0, 0, area.width() / colunas, area.height() / linhas));
      if (lado > melhorLado) {
         melhorLado = lado;
         melhorColunas = colunas;
      }
   }
   const int linhas = (n + melhorColunas - 1) / melhorColunas;
   const double w = area.width() / melhorColunas;
   const double h = area.height() / linhas;
   celulas.reserve(static_cast<size_t>(n));
   for (int i = 0; i < n; ++i) {
      // Row-major order: set i goes to column i mod columns and row i div columns.
      celulas.emplace_back(area.left() + (i % melhorColunas) * w,
                           area.top() + (i / melhorColunas) * h, w, h);
   }
   return celulas;
}

double TDiagramaFasorial::EscalaConjunto(const ConjuntoFasores& c) {
   // A finite positive scale is used as given. Zero, negative, NaN or infinite values fall back to
   // the largest finite modulus.
   if (std::isfinite(c.escala) && c.escala > 0.0)
      return c.escala;
   return MaiorModulo(c);
}

PainelFasorial TDiagramaFasorial::MontaPainel(const ConjuntoFasores& c, const QRectF& area,
                                              const TMedidaTexto& medida) {
   PainelFasorial p;
   p.grupo = c.grupo;
   p.area = area;
   p.titulo = QString::fromStdString(c.titulo);
   // The title box spans the top and the scale box the bottom. Each is clamped to the panel's
   // height, so very short panels never get negative sizes.
   p.areaTitulo = QRectF(area.left() + Borda, area.top(), std::max(0.0, area.width() - 2 * Borda),
                         std::min(AlturaTitulo, std::max(0.0, area.height())));
   p.areaEscala = QRectF(area.left() + Borda, std::max(area.top(), area.bottom() - AlturaEscala),
                         std::max(0.0, area.width() - 2 * Borda),
                         std::min(AlturaEscala, std::max(0.0, area.height())));

   p.centro = Centro(area);
   const double raio = RaioUtil(area);
   // The axes reach 6 px beyond the label-safe radius.
   p.raioEixos = raio + 6.0;

   p.escala = EscalaConjunto(c);
   const double maior = MaiorModulo(c);
   // A set that outgrows its given full scale shrinks to fit, its circle with it.
   const double referencia = std::max(p.escala, maior);
   // With no finite non-zero magnitude, or no room at all, the panel keeps only its title and
   // axes. It gets scale 0, no scale text, and no arrows or null names.
   if (!(referencia > 0.0) || !(raio > 0.0)) {
      p.raioEscala = raio;
      p.escala = 0.0;
      return p;
   }
   // The larger of scale and largest modulus maps to the full radius. For example, scale 381 on
   // radius 59 gives about 0.155 px per volt, so a 220 V phasor is about 34 px long.
   const double pixelPorUnidade = raio / referencia;
   // The scale circle is smaller than the radius only when some phasor exceeds the given scale.
   p.raioEscala = p.escala * pixelPorUnidade;
   p.textoEscala = QStringLiteral("Escala: ") + FormataModulo(p.escala, c.unidade);
   const QSizeF tamanhoEscala = medida(p.textoEscala);
   p.caixaEscala = QRectF(
       p.areaEscala.center() - QPointF(tamanhoEscala.width() / 2.0, tamanhoEscala.height() / 2.0),
       tamanhoEscala);

   // The tolerance is relative: with a full scale of 2 A, anything under 2e-9 A counts as zero.
   const double tolerancia = ToleranciaZero * referencia;
   bool valido[3];
   QPointF pontas[3];
   for (int i = 0; i < 3; ++i) {
      const std::complex<double>& f = c.fasor[i];
      const double m = Modulo(f);
      valido[i] = std::isfinite(m);
      // Screen y grows downward, so the imaginary part is negated to make positive angles turn
      // counter-clockwise. Invalid phasors sit at the centre and are skipped below and in the
      // composition.
      pontas[i] = valido[i]
                      ? p.centro + QPointF(f.real() * pixelPorUnidade, -f.imag() * pixelPorUnidade)
                      : p.centro;
      if (!valido[i])
         continue;
      // A near-zero phasor gets no arrow, but its name is kept for the description's nulo entries.
      if (m <= tolerancia) {
         p.nulos.push_back(RotuloFase(c.grupo, i));
         continue;
      }
      SetaFasorial s;
      s.fase = i;
      s.origem = p.centro;
      s.ponta = pontas[i];
      s.rotulo = RotuloFase(c.grupo, i) + QStringLiteral(": ") + FormataModulo(m, c.unidade);
      s.angulo = AnguloGraus(f);
      const QPointF d = Unitario(s.ponta - s.origem);
      // The label starts just beyond the tip, leaning the arrow's way; PosicionaRotulos may move
      // it afterwards.
      s.ancora = s.ponta + d * AfastamentoRotulo;
      s.alinhamento = AlinhamentoPara(d);
      s.direcaoRotulo = d;
      p.setas.push_back(s);
   }

   if (GrupoComposicao(c.grupo)) {
      // Line voltages are differences of phase voltages (VAB = VAN - VBN);
      // line currents of delta phase currents (IA = IAB - ICA). Each
      // difference runs from the tip of the subtracted phasor to the other's.
      const int passo = c.grupo == GrupoComposicaoTensoesLinha ? 1 : 2;
      for (int k = 0; k < 3; ++k) {
         const int j = (k + passo) % 3;
         // Both ends must be finite. A zero difference, as between equal phasors, draws nothing.
         if (!valido[k] || !valido[j])
            continue;
         const std::complex<double> dif = c.fasor[k] - c.fasor[j];
         const double m = Modulo(dif);
         if (!std::isfinite(m) || m <= tolerancia)
            continue;
         SetaFasorial s;
         s.fase = k;
         s.subtraida = j;
         s.composicao = true;
         s.angulo = AnguloGraus(dif);
         // The difference runs between the two tips, not from the centre.
         s.origem = pontas[j];
         s.ponta = pontas[k];
         s.rotulo =
             RotuloComposicao(c.grupo, k) + QStringLiteral(": ") + FormataModulo(m, c.unidade);
         const QPointF meio = (s.origem + s.ponta) / 2.0;
         // The label goes outward from the centre through the segment's midpoint. When the
         // midpoint is the centre itself, the segment's perpendicular is used instead.
         QPointF fora = meio - p.centro;
         if (std::hypot(fora.x(), fora.y()) < 1e-6) {
            fora = QPointF(-(s.ponta - s.origem).y(), (s.ponta - s.origem).x());
         }
         const QPointF d = Unitario(fora);
         s.ancora = meio + d * AfastamentoRotulo;
         s.alinhamento = AlinhamentoPara(d);
         s.direcaoRotulo = d;
         p.setas.push_back(s);
      }
   }
   // Labels are placed only after every arrow exists, so each label can avoid all of them.
   PosicionaRotulos(p, medida);
   return p;
}

QPolygonF TDiagramaFasorial::PontaSeta(const SetaFasorial& seta) {
   const QPointF v = seta.ponta - seta.origem;
   const double comprimento = std::hypot(v.x(), v.y());
   // A zero or NaN length gives an empty polygon, meaning no head is drawn.
   if (!(comprimento > 0.0))
      return QPolygonF();
   const QPointF d = v / comprimento;
   const QPointF n(-d.y(), d.x());
   // The head is 12 px long, or 35% of a shorter arrow, and 0.84 of its length wide at the base.
   // For example, a 20 px arrow gets a 7 px head about 5.9 px wide.
   const double cabeca = std::min(12.0, 0.35 * comprimento);
   const double meiaLargura = 0.42 * cabeca;
   const QPointF base = seta.ponta - d * cabeca;
   return QPolygonF({seta.ponta, base + n * meiaLargura, base - n * meiaLargura});
}

void TDiagramaFasorial::PosicionaRotulos(PainelFasorial& painel, const TMedidaTexto& medida) {
   // Each label tries 14 turns from its lean, and at each turn 13 distances 6 px apart.
   constexpr double passo = 6.0;
   constexpr int passos = 12;
   constexpr double folga = 1.0;  // the width of a line, and a pixel to spare
   // Turns from the lean, nearest first.
   constexpr double giros[] = {0, 25, -25, 50, -50, 75, -75, 100, -100, 130, -130, 160, -160, 180};
   // What a step, a degree and a crossed arrow cost against each other.
   constexpr double custoGrau = 0.4;
   constexpr double custoCruzamento = 40.0;

   // The room is the panel inset by 3 px and kept below the title. The clamp keeps its top above
   // its bottom in very short panels.
   QRectF sala = painel.area.adjusted(3, 3, -3, -3);
   sala.setTop(std::min(sala.bottom(), std::max(sala.top(), painel.areaTitulo.bottom())));
   // Arrowheads, with some room around each tip, and the scale text.
   constexpr double meiaPonta = 5.0;
   std::vector<QRectF> fixos;
   // Each arrow contributes its head's box and a 10 px square around its tip.
   for (const SetaFasorial& s : painel.setas) {
      const QPolygonF ponta = PontaSeta(s);
      if (!ponta.isEmpty())
         fixos.push_back(ponta.boundingRect().adjusted(-folga, -folga, folga, folga));
      fixos.emplace_back(s.ponta - QPointF(meiaPonta, meiaPonta),
                         QSizeF(2 * meiaPonta, 2 * meiaPonta));
   }
   if (!painel.textoEscala.isEmpty())
      fixos.push_back(painel.caixaEscala.adjusted(-folga, -folga, folga, folga));

   std::vector<QRectF> colocados;
   for (SetaFasorial& s : painel.setas) {
      const QSizeF tamanho = medida(s.rotulo);
      // The base is the arrow's tip for phase arrows and the segment's midpoint for differences,
      // since the anchor was set AfastamentoRotulo beyond it.
      const QPointF base = s.ancora - s.direcaoRotulo * AfastamentoRotulo;
      double melhorCusto = std::numeric_limits<double>::infinity();
      double menorChoque = std::numeric_limits<double>::infinity();
      QPointF melhorAncora = s.ancora;
      Qt::Alignment melhorAlinhamento = s.alinhamento;
      bool livre = false;
      for (double giro : giros) {
         const QPointF u = Gira(s.direcaoRotulo, giro);
         const Qt::Alignment alinhamento = AlinhamentoPara(u);
         for (int k = 0; k <= passos; ++k) {
            const QPointF ancora = base + u * (AfastamentoRotulo + k * passo);
            const QRectF caixa = CaixaJunto(ancora, alinhamento, tamanho);
            // What the label must not touch, as an overlap to make small when
            // nothing is free.
            double choque = AreaFora(caixa, sala);
            for (const QRectF& r : fixos)
               choque += AreaComum(caixa, r);
            for (const QRectF& r : colocados)
               choque += AreaComum(caixa, r);
            // Crossing a phase arrow is allowed at a cost. Crossing a dashed difference counts as
            // overlap of one label height, so it rules out a free spot.
            int cruzados = 0;
            for (const SetaFasorial& outra : painel.setas) {
               if (!Cruza(caixa.adjusted(-folga, -folga, folga, folga), outra.origem, outra.ponta))
                  continue;
               if (outra.composicao) {
                  choque += tamanho.height();
               } else {
                  ++cruzados;
               }
            }
            // Any overlap rules a spot out as free. Until a free spot turns up, the spot with the
            // least overlap is kept as the fallback.
            if (choque > 0.0) {
               if (!livre && choque < menorChoque) {
                  menorChoque = choque;
                  melhorAncora = ancora;
                  melhorAlinhamento = alinhamento;
               }
               continue;
            }
            // The cost trades distance, turn and crossings. For example, 12 px out (k = 2) with no
            // turn costs 12, less than staying close but turned 50° (20), while a single crossed
            // arrow (40) outweighs both.
            const double custo =
                k * passo + std::fabs(giro) * custoGrau + cruzados * custoCruzamento;
            // Only a strictly lower cost wins, so on ties the earliest turn and nearest step are
            // kept.
            if (custo < melhorCusto) {
               livre = true;
               melhorCusto = custo;
               melhorAncora = ancora;
               melhorAlinhamento = alinhamento;
            }
         }
      }
      s.ancora = melhorAncora;
      s.alinhamento = melhorAlinhamento;
      QRectF caixa = CaixaJunto(s.ancora, s.alinhamento, tamanho);
      // Nothing free (a panel too small): at least inside the panel.
      caixa.moveLeft(std::clamp(caixa.left(), sala.left(),
                                std::max(sala.left(), sala.right() - caixa.width())));
      caixa.moveTop(std::clamp(caixa.top(), sala.top(),
                               std::max(sala.top(), sala.bottom() - caixa.height())));
      s.caixa = caixa;
      // Later labels treat this box as taken, so labels claim space in arrow order.
      colocados.push_back(caixa);
   }
}

bool TDiagramaFasorial::GrupoSequencia(int grupo) {
   return grupo == GrupoTensoesFaseSimetricas || grupo == GrupoTensoesLinhaSimetricas ||
          grupo == GrupoCorrentesFaseSimetricas || grupo == GrupoCorrentesLinhaSimetricas;
}

bool TDiagramaFasorial::GrupoComposicao(int grupo) {
   return grupo == GrupoComposicaoTensoesLinha || grupo == GrupoComposicaoCorrentesLinha;
}

// Names for a set's three phasors, chosen by group. An index outside 0..2 gives an empty string.
QString TDiagramaFasorial::RotuloFase(int grupo, int i) {
   static const char* const fases[] = {"A", "B", "C"};
   static const char* const linhas[] = {"AB", "BC", "CA"};
   static const char* const sequencias[] = {"0", "1", "2"};
   static const char* const clarke[] = {"0", "alfa", "beta"};
   if (i < 0 || i > 2)
      return QString();
   const char* const* nomes = fases;
   if (GrupoSequencia(grupo) || grupo == GrupoComponentesSimetricas) {
      nomes = sequencias;
   } else if (grupo == GrupoComponentesClarke) {
      nomes = clarke;
   } else if (grupo == GrupoTensoesLinha || grupo == GrupoCorrentesFase ||
              grupo == GrupoComposicaoCorrentesLinha) {
      // Line voltages, and the phase currents of a delta (IAB, IBC, ICA).
      nomes = linhas;
   }
   return QString::fromLatin1(nomes[i]);
}

QString TDiagramaFasorial::RotuloComposicao(int grupo, int i) {
   // The differences are the line quantities of what the set holds.
   return RotuloFase(grupo == GrupoComposicaoTensoesLinha ? GrupoTensoesLinha : GrupoTensoesFase,
                     i);
}

QString TDiagramaFasorial::FormataModulo(double modulo, const std::string& unidade) {
   if (!std::isfinite(modulo))
      return QString();
   QString texto;
   const double m = std::fabs(modulo);
   // From 1e7 upward, values print in scientific notation with three decimals.
   if (m >= 1e7) {
      texto = QString::number(modulo, 'e', 3);
   } else {
      // This aims at about four significant digits, with decimals kept within 1..6. For example,
      // 220 gives 220.0, 2 gives 2.000, 0.05 gives 0.05000, and zero gets 3 decimals.
      const int decimais =
          m > 0.0 ? std::clamp(3 - static_cast<int>(std::floor(std::log10(m))), 1, 6) : 3;
      texto = QString::number(modulo, 'f', decimais);
   }
   if (!unidade.empty())
      texto += QLatin1Char(' ') + QString::fromStdString(unidade);
   return texto;
}

QString TDiagramaFasorial::FormataAngulo(double graus) {
   if (!std::isfinite(graus))
      return QString();
   // Rounded first, so that -179.999 reads 180.00 and -0.001 reads 0.00.
   double a = std::round(graus * 100.0) / 100.0;
   // fmod keeps the sign, so the value lands in (-360, 360), and one shift brings it into (-180,
   // 180].
   a = std::fmod(a, 360.0);
   if (a <= -180.0)
      a += 360.0;
   else if (a > 180.0)
      a -= 360.0;
   if (a == 0.0)
      a = 0.0;  // no "-0.00"
   return QString::number(a, 'f', 2) + QChar(0x00B0);
}

QString TDiagramaFasorial::NomeDiagrama(const std::vector<PainelFasorial>& paineis) {
   // Blank titles are skipped. Titles "Tensões de fase" and "Tensões de linha" give "Diagrama
   // fasorial: Tensões de fase; Tensões de linha".
   QStringList titulos;
   for (const PainelFasorial& p : paineis) {
      if (!p.titulo.trimmed().isEmpty())
         titulos << p.titulo.trimmed();
   }
   // No panels and panels without titles get different names.
   if (paineis.empty())
      return QStringLiteral("Diagrama fasorial vazio");
   if (titulos.isEmpty())
      return QStringLiteral("Diagrama fasorial");
   return QStringLiteral("Diagrama fasorial: ") + titulos.join(QStringLiteral("; "));
}

QString TDiagramaFasorial::DescricaoPainel(const PainelFasorial& painel) {
   QStringList partes;
   for (const SetaFasorial& s : painel.setas) {
      QString texto = s.rotulo + QStringLiteral(", ângulo ") + FormataAngulo(s.angulo);
      if (s.composicao) {
         // The drawn label names the difference; the dashed line it stands
         // on joins the tips of the two phasors it is made of.
         texto += QStringLiteral(", tracejado, diferença entre ") +
                  RotuloFase(painel.grupo, s.fase) + QStringLiteral(" e ") +
                  RotuloFase(painel.grupo, s.subtraida);
      }
      partes << texto;
   }
   for (const QString& nulo : painel.nulos)
      partes << nulo + QStringLiteral(": nulo");
   QString texto = painel.titulo.trimmed();
   if (!texto.isEmpty())
      texto += QStringLiteral(": ");
   // A panel with neither arrows nor nulls reads "nenhum fasor".
   texto += partes.isEmpty() ? QStringLiteral("nenhum fasor") : partes.join(QStringLiteral("; "));
   if (!painel.textoEscala.isEmpty())
      texto += QStringLiteral(". ") + painel.textoEscala;
   return texto + QLatin1Char('.');
}

QString TDiagramaFasorial::Descricao(const std::vector<PainelFasorial>& paineis) {
   if (paineis.empty())
      return QStringLiteral("Nenhum fasor a mostrar.");
   QStringList linhas;
   for (const PainelFasorial& p : paineis)
      linhas << DescricaoPainel(p);
   // One line per panel, joined by newlines with none at the end.
   return linhas.join(QLatin1Char('\n'));
}

// Phase colours by index; any other index, such as 3, gives black.
QColor TDiagramaFasorial::CorFase(int i) {
   switch (i) {
      case 0:
         return QColor(204, 0, 0);
      case 1:
         return QColor(0, 128, 0);
      case 2:
         return QColor(0, 64, 204);
      default:
         return QColor(0, 0, 0);
   }
}
