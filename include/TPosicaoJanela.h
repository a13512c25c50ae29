// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where windows go on the screen. Every window of the program is placed so
// that its outer frame lies wholly inside the screen's available area (the
// desktop without panels), whatever the offsets a window asks for. The one
// reader of that area: the main window, the exercises, the help viewers,
// module 5's windows and the file dialogs all ask here.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "qv_funcao_export.h"

class QWidget;

// Where a companion window and the window it belongs to go (outer frames).
struct TLugarAoLado {
   QPoint principal;    // the window's outer top-left corner
   QRect companheira;   // the companion's outer rectangle
   double fator = 1.0;  // the companion's size as a share of its full size
};

class QV_FUNCAO_EXPORT TPosicaoJanela {
public:
   // The available area of the screen the window is on (or the primary
   // screen); a test may fix it with DefineAreaTeste, which returns the
   // area fixed before, through a guard (TTroca) that puts it back.
   static QRect AreaDisponivel(const QWidget* janela);
   static std::optional<QRect> DefineAreaTeste(std::optional<QRect> area);

   // The outer size of a window: its frame when it is already mapped, else
   // its size plus the title bar and borders the style gives.
   static QSize TamanhoExterno(const QWidget* janela);

   // The top-left corner nearest to desejado that keeps a frame of the given
   // outer size inside the area (its top-left corner when it is larger).
   static QPoint DentroDaArea(const QRect& area, const QSize& externo, const QPoint& desejado);

   // Centred on the area plus the offsets, then kept inside it.
   static QPoint Centrada(const QRect& area, const QSize& externo, int deslocEsquerda,
                          int deslocTopo);

   // Centred on the main window (the top of janela's owner chain) and kept
   // inside the area, so that a small or displaced main window never puts
   // the title bar out of reach; centred on the area when janela has no owner.
   static void CentraNaPrincipal(QWidget* janela);

   // The largest inner size, up to desejado, whose outer frame fits the
   // available area of janela's screen.
   static QSize TamanhoQueCabe(const QWidget* janela, const QSize& desejado);

   // The height reserved for a window's title bar and borders when the
   // program decides whether the window fits: a window manager at 150 % may
   // draw a taller title bar than the style tells, so room for 32 pixels and
   // the borders at least, whatever the style says.
   static constexpr int MolduraMinima = 36;

   // The frame's height that a window that adapts to the screen reserves:
   // its frame (TamanhoExterno) less its inner height, and never less than
   // MolduraMinima.
   static int AlturaMoldura(const QWidget* janela);

   // The tallest inner height that fits the available area of janela's
   // screen, with that frame above and below it. Every window that changes
   // its layout to fit a short screen asks here, so that they all decide by
   // the same rule.
   static int AlturaLivre(const QWidget* janela);

   // Whether a window with an inner height of altura fits (AlturaLivre).
   static bool CabeNaAltura(const QWidget* janela, int altura);

   // The smallest share of its full size at which a companion is still
   // legible beside its window.
   static constexpr double FatorMinimo = 0.6;

   // A companion (a phasor diagram) and its window side by side, both wholly
   // inside the area, neither over the other:
   //  - the companion at full size to the right, else to the left, moving the
   //    window toward the area's edge only as far as needed;
   //  - where the width does not allow that, the companion as large as fits
   //    beside the window pushed against an edge (no less than FatorMinimo);
   //  - else the same above or below the window;
   //  - else the window against the area's top and the companion at
   //    FatorMinimo (or less when the area is smaller) over it, where it hides
   //    the least of it and none of the protected rectangles.
   // cheio is the companion's full inner size, moldura its frame (outer less
   // inner); protegidos are relative to the window's outer top-left corner.
   static TLugarAoLado LadoALado(const QRect& area, const QRect& principal, const QSize& cheio,
                                 const QSize& moldura, const std::vector<QRect>& protegidos,
                                 double fatorMinimo = FatorMinimo);

   // Places and sizes companheira beside principal by LadoALado, with
   // protegidos (controls of principal) never under it; its full size is its
   // size hint.
   static void PoeAoLado(QWidget* principal, QWidget* companheira,
                         const std::vector<const QWidget*>& protegidos);

   // Moves the window so that its outer frame's corner lands on pontoExterno.
   static void Move(QWidget* janela, const QPoint& pontoExterno);
};
